#include "Zux.h"

// wchar_t holds UTF-32 here, which is what QString's wide-character calls expect.
static_assert(sizeof(wchar_t) == 4, "wide strings of the host are UTF-32");

namespace Zux {

std::wstring StrConvert(const QString& text)
{
    return text.toStdWString();
}

QString StrConvert(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace Zux
