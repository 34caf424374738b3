#pragma once

// The host's drawing units: distances and angles to text and back, in every linear
// kind (1 Scientific, 2 Decimal, 3 Engineering, 4 Architectural, 5 Fractional) and
// angular kind (0 Decimal degrees, 1 DMS, 2 Grads, 3 Radians, 4 Surveyor's), at
// precision 0 to 8. Pure standard C++: no Qt, no locale, no global state.

#include <string>
#include <string_view>

namespace zu::units {

struct AngleSettings {
    int kind = 0;
    int precision = 0;
    double base = 0.0;      // ANGBASE, radians
    bool clockwise = false; // ANGDIR 1
};

// False for a value that is not finite, a kind or precision out of range; `out` is
// then empty.
bool formatDistance(double value, int kind, int precision, std::wstring& out);
// The smallest precision from `precision` up to 8 whose text reads back to the value;
// 8 when none does.
bool formatDistanceHighPrecision(double value, int kind, int precision, std::wstring& out);
// Reads a distance; a bare number is drawing units in every kind.
bool parseDistance(std::wstring_view text, double& value);

// `radians` is a direction; base and direction are applied except for bearings.
bool formatAngle(double radians, const AngleSettings& settings, std::wstring& out);
bool formatAngleHighPrecision(double radians, const AngleSettings& settings, std::wstring& out);
// A bare number is read in settings.kind; a mark (d, g, r, degree sign) overrides it.
// The result is a direction in [0, 2*pi).
bool parseAngle(std::wstring_view text, const AngleSettings& settings, double& radians);

} // namespace zu::units
