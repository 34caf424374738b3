/*
 * Hands out one process-wide services object, built on the first call, that answers with the
 * product's registry root.
 */
#include "HostCore.h"
#include "zudbapi.h"

namespace zu {

// The extern declaration in HostCore.h gives this const external linkage.
const wchar_t kProductRegistryRoot[] = L"Software\\Zu\\Drafting\\R1";

namespace {

class HostApplicationServices : public ZuDbHostApplicationServices {
public:
    const wchar_t* productRegistryRoot() const override { return kProductRegistryRoot; }
};

} // namespace

} // namespace zu

ZuDbHostApplicationServices* zudbHostApplicationServices() noexcept
{
    static zu::HostApplicationServices services;
    return &services;
}
