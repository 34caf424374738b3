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

void writeShortIfChanged(const wchar_t* name, short value, const wchar_t* source, int line)
{
    short stored = 0;
    if (readShort(name, stored, source, line) && stored != value)
        writeShort(name, value, source, line);
}

} // namespace DynamicInput
