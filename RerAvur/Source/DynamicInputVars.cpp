/*
 * Reads and writes short variables for the Dynamic Input controls, sending failures to the
 * assertion log and skipping writes that would change nothing.
 */
#include "DynamicInputVars.h"

#include "RerAvurUtils.h"

#include <zuedapi.h>

namespace DynamicInput {

bool readShort(const wchar_t* name, short& value, const wchar_t* source, int line)
{
    return RerAvurUtils::getShortReported(name, value, source, line);
}

bool writeShort(const wchar_t* name, short value, const wchar_t* source, int line)
{
    if (RerAvurUtils::setShort(name, value))
        return true;
    zuutAssertMessage(L"FALSE", source, line, nullptr);
    return false;
}

std::optional<short> unshown(bool read, short stored, short shown)
{
    // A stored 5 shown as 2 gives 2; a stored 2 gives none.
    if (read && stored == shown)
        return std::nullopt;
    return shown;
}

void writeShortIfChanged(const wchar_t* name, short value, std::optional<short> unshown,
    const wchar_t* source, int readLine, int writeLine)
{
    // An empty `unshown` equals no value, so the variable is then read and compared.
    if (unshown == value)
        return;
    short stored = 0;
    if (readShort(name, stored, source, readLine) && stored != value)
        writeShort(name, value, source, writeLine);
}

} // namespace DynamicInput
