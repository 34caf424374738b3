// The host's distance and angle conversions: the drawing's unit settings, read
// through the public variable calls, applied by the units library.

#include "ZuUnits.h"
#include "zudbapi.h"
#include "zuedapi.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

namespace {

constexpr int kCurrentUnits = -1;
constexpr int kFirstLinearKind = 1;
constexpr int kLastLinearKind = 5;
constexpr int kDefaultLinearKind = 2;
constexpr int kLastAngularKind = 4;
constexpr int kDefaultAngularKind = 0;
constexpr int kMaxPrecision = 8;

bool readSetting(const wchar_t* name, short type, ResultBuffer& result)
{
    result.restype = type;
    return zuedGetVar(name, &result) == RTNORM;
}

// A stored profile can carry values that a write would refuse: such a kind falls
// back to the default one and a precision is held to 0..8, so the drawing still shows.
int heldKind(int kind, int first, int last, int fallback)
{
    return kind >= first && kind <= last ? kind : fallback;
}

bool isLinearUnit(int unit)
{
    return unit == kCurrentUnits || (unit >= kFirstLinearKind && unit <= kLastLinearKind);
}

// The kind a unit code names (-1: the current one), at the current precision.
bool linearSettings(int unit, int& kind, int& precision)
{
    ResultBuffer lunits;
    ResultBuffer luprec;
    if (!isLinearUnit(unit) || !readSetting(L"LUNITS", RTSHORT, lunits)
        || !readSetting(L"LUPREC", RTSHORT, luprec))
        return false;
    kind = unit == kCurrentUnits
        ? heldKind(lunits.resval.rint, kFirstLinearKind, kLastLinearKind, kDefaultLinearKind)
        : unit;
    precision = std::clamp<int>(luprec.resval.rint, 0, kMaxPrecision);
    return true;
}

bool angleSettings(int unit, zu::units::AngleSettings& settings)
{
    ResultBuffer aunits;
    ResultBuffer auprec;
    ResultBuffer angbase;
    ResultBuffer angdir;
    if ((unit != kCurrentUnits && (unit < 0 || unit > kLastAngularKind))
        || !readSetting(L"AUNITS", RTSHORT, aunits) || !readSetting(L"AUPREC", RTSHORT, auprec)
        || !readSetting(L"ANGBASE", RTREAL, angbase) || !readSetting(L"ANGDIR", RTSHORT, angdir))
        return false;
    settings.kind = unit == kCurrentUnits
        ? heldKind(aunits.resval.rint, 0, kLastAngularKind, kDefaultAngularKind)
        : unit;
    settings.precision = std::clamp<int>(auprec.resval.rint, 0, kMaxPrecision);
    settings.base = std::isfinite(angbase.resval.rreal) ? angbase.resval.rreal : 0.0;
    settings.clockwise = angdir.resval.rint != 0;
    return true;
}

// Copies a text with its terminator into the caller's area, or leaves the area empty.
int deliver(bool formatted, const std::wstring& text, wchar_t* buffer, std::size_t size)
{
    if (!formatted || text.size() >= size)
        return RTERROR; // the area was emptied before formatting began
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = L'\0';
    return RTNORM;
}

// No exception leaves a host call: a failed allocation is a failed call.
template <typename Call> int guarded(Call call) noexcept
{
    try {
        return call();
    } catch (...) {
        return RTERROR;
    }
}

} // namespace

int zudbDisToF(const wchar_t* text, int unit, double* value) noexcept
{
    if (!text || !value || !isLinearUnit(unit))
        return RTERROR;
    return guarded([&] {
        double parsed = 0.0;
        if (!zu::units::parseDistance(std::wstring_view(text, std::wcslen(text)), parsed))
            return RTERROR;
        *value = parsed;
        return RTNORM;
    });
}

int zudbAngToF(const wchar_t* text, int unit, double* value) noexcept
{
    if (!text || !value)
        return RTERROR;
    return guarded([&] {
        zu::units::AngleSettings settings;
        double parsed = 0.0;
        if (!angleSettings(unit, settings)
            || !zu::units::parseAngle(std::wstring_view(text, std::wcslen(text)), settings, parsed))
            return RTERROR;
        *value = parsed;
        return RTNORM;
    });
}

int zudbRToSHighPrecision(double value, int unit, wchar_t* buffer, std::size_t size) noexcept
{
    if (!buffer || size == 0)
        return RTERROR;
    buffer[0] = L'\0';
    return guarded([&] {
        int kind = 0;
        int precision = 0;
        std::wstring text;
        const bool formatted = linearSettings(unit, kind, precision)
            && zu::units::formatDistanceHighPrecision(value, kind, precision, text);
        return deliver(formatted, text, buffer, size);
    });
}

int zudbAngToSHighPrecision(double radians, int unit, wchar_t* buffer, std::size_t size) noexcept
{
    if (!buffer || size == 0)
        return RTERROR;
    buffer[0] = L'\0';
    return guarded([&] {
        zu::units::AngleSettings settings;
        std::wstring text;
        const bool formatted = angleSettings(unit, settings)
            && zu::units::formatAngleHighPrecision(radians, settings, text);
        return deliver(formatted, text, buffer, size);
    });
}
