#pragma once

// Small kit functions.

#include "ZuExport.h"

#include <QString>
#include <string>

namespace Zux {
ZUHOST_EXPORT std::wstring StrConvert(const QString& text);
ZUHOST_EXPORT QString StrConvert(const wchar_t* text); // null reads as empty
// True when the host runs as its reduced edition.
ZUHOST_EXPORT bool isQK();
}
