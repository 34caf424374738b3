// The angle reader on any text and settings: it refuses or reads a direction in
// [0, 2*pi).

#include "FuzzInput.h"
#include "ZuUnits.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzinput::Bytes bytes(data, size);
    const std::uint8_t setting = bytes.byte();
    zu::units::AngleSettings settings;
    settings.kind = setting % 5;
    settings.clockwise = (setting & 0x08) != 0;
    settings.base = (setting & 0x10) ? bytes.real() : 0.0;
    const std::wstring text = bytes.text((setting & 0x20) != 0);

    double radians = -1.0;
    const bool read = zu::units::parseAngle(text, settings, radians);
    if (!std::isfinite(settings.base)) {
        fuzzinput::check(!read);
    } else if (read) {
        fuzzinput::check(std::isfinite(radians) && radians >= 0.0 && radians < 2.0 * M_PI);
    }
    return 0;
}
