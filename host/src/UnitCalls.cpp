// The host's distance and angle conversions: the drawing's unit settings, as the
// variable store keeps them, applied by the units library.

#include "HostCore.h"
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

// The store's snapshot of the unit settings, which it renews on every write of one of
// them: a call reads no variable by name. Null when no host is alive.
const zu::SysVarStore::UnitSettings* unitSettings()
{
    const zu::HostCore* core = zu::HostCore::current();
    return core ? &core->vars.unitSettings() : nullptr;
}

// The kind a unit code names (-1: the current one), at the current precision.
bool linearSettings(int unit, int& kind, int& precision)
{
    const zu::SysVarStore::UnitSettings* current = unitSettings();
    if (!isLinearUnit(unit) || !current || !current->linearReadable)
        return false;
    kind = unit == kCurrentUnits
        ? heldKind(current->lunits, kFirstLinearKind, kLastLinearKind, kDefaultLinearKind)
        : unit;
    precision = std::clamp<int>(current->luprec, 0, kMaxPrecision);
    return true;
}

bool angleSettings(int unit, zu::units::AngleSettings& settings)
{
    const zu::SysVarStore::UnitSettings* current = unitSettings();
    if ((unit != kCurrentUnits && (unit < 0 || unit > kLastAngularKind)) || !current
        || !current->angularReadable)
        return false;
    settings.kind = unit == kCurrentUnits
        ? heldKind(current->aunits, 0, kLastAngularKind, kDefaultAngularKind)
        : unit;
    settings.precision = std::clamp<int>(current->auprec, 0, kMaxPrecision);
    settings.base = std::isfinite(current->angbase) ? current->angbase : 0.0;
    settings.clockwise = current->angdir != 0;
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
