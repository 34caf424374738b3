#pragma once

// Distance and angle conversions in the drawing's units, and the host's application
// services. Linear unit codes: -1 the current kind (LUNITS), 1 Scientific, 2 Decimal,
// 3 Engineering, 4 Architectural, 5 Fractional. Angular codes: -1 the current kind
// (AUNITS), 0 Decimal degrees, 1 DMS, 2 Grads, 3 Radians, 4 Surveyor's.
// Every angle conversion but bearings applies ANGBASE and ANGDIR. None depends on
// the process locale. A formatting call never writes past `size` characters and
// leaves an empty text when it fails.

#include "ZuExport.h"

#include <cstddef>

ZUHOST_EXPORT int zudbDisToF(const wchar_t* text, int unit, double* value) noexcept;
ZUHOST_EXPORT int zudbAngToF(const wchar_t* text, int unit, double* value) noexcept;

// The kind's text at the smallest precision, from the current one up to 8, that
// reads back to the value.
ZUHOST_EXPORT int zudbRToSHighPrecision(double value, int unit, wchar_t* buffer,
                                        std::size_t size) noexcept;
ZUHOST_EXPORT int zudbAngToSHighPrecision(double radians, int unit, wchar_t* buffer,
                                          std::size_t size) noexcept;

template <std::size_t N>
int zudbRToSHighPrecision(double value, int unit, wchar_t (&buffer)[N]) noexcept
{
    return zudbRToSHighPrecision(value, unit, buffer, N);
}
template <std::size_t N>
int zudbAngToSHighPrecision(double radians, int unit, wchar_t (&buffer)[N]) noexcept
{
    return zudbAngToSHighPrecision(radians, unit, buffer, N);
}

class ZUHOST_EXPORT ZuDbHostApplicationServices {
public:
    virtual ~ZuDbHostApplicationServices() = default;
    // The product key under HKEY_CURRENT_USER, for example "Software\Zu\Drafting\R1".
    virtual const wchar_t* productRegistryRoot() const = 0;
};

ZUHOST_EXPORT ZuDbHostApplicationServices* zudbHostApplicationServices() noexcept;
