/*
 * Reads and writes short system variables for several dialogs and reports failures to the
 * assertion log.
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

void writeShortIfChanged(const wchar_t* name, short value, std::optional<short> unreadShown,
    const wchar_t* source, int readLine, int writeLine)
{
    // An empty optional never equals a short, so this returns early only when a shown value was
    // recorded.
    if (unreadShown == value)
        return;
    short stored = 0;
    if (readShort(name, stored, source, readLine) && stored != value)
        writeShort(name, value, source, writeLine);
}

} // namespace DynamicInput
