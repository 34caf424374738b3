// Format, read back, format again: every text the formatters write reads back to a
// value that shows the same text, and the high-precision text reads back too.

#include "FuzzInput.h"
#include "ZuUnits.h"

#include <cmath>
#include <limits>

using fuzzinput::check;

namespace {

void distance(double value, int kind, int precision)
{
    // Every finite value has a high-precision text, and it reads back.
    std::wstring high;
    double back = 0.0;
    check(zu::units::formatDistanceHighPrecision(value, kind, precision, high)
        == std::isfinite(value));
    check(high.empty() || zu::units::parseDistance(high, back));

    std::wstring text;
    if (!zu::units::formatDistance(value, kind, precision, text)) {
        // Only a value that is not finite, or a scientific text past the largest double.
        check(!std::isfinite(value) || (kind == 1 && std::fabs(value) >= 1e308));
        check(text.empty());
        return;
    }
    check(zu::units::parseDistance(text, back));
    std::wstring again;
    check(zu::units::formatDistance(back, kind, precision, again) && again == text);
}

void angle(double radians, const zu::units::AngleSettings& settings)
{
    std::wstring text;
    if (!zu::units::formatAngle(radians, settings, text)) {
        check(!std::isfinite(radians) || !std::isfinite(settings.base));
        return;
    }
    double back = 0.0;
    check(zu::units::parseAngle(text, settings, back));
    std::wstring again;
    check(zu::units::formatAngle(back, settings, again) && again == text);

    std::wstring high;
    check(zu::units::formatAngleHighPrecision(radians, settings, high));
    check(zu::units::parseAngle(high, settings, back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzinput::Bytes bytes(data, size);
    const double value = bytes.real();
    const std::uint8_t linear = bytes.byte();
    distance(value, 1 + linear % 5, (linear >> 4) % 9);

    const std::uint8_t angular = bytes.byte();
    zu::units::AngleSettings settings;
    settings.kind = angular % 5;
    settings.precision = (angular >> 3) % 9;
    settings.clockwise = (angular & 0x80) != 0;
    settings.base = bytes.real();
    angle(value, settings);
    return 0;
}
