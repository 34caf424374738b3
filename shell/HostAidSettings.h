#pragma once

#include "AidSettings.h"

namespace zu {
class SysVars;
}

// The drawing aids' settings as the host's variables hold them, for the engine, which
// never reads the host itself. Additional polar angles that the host's angle conversion
// cannot read are left out.
zu::drafting::AidSettings readAidSettings(const zu::SysVars& vars);
