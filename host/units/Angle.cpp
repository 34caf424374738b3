// Angles: the five angular kinds, the base angle and direction, and the reader.

#include "Decimal.h"
#include "Scanner.h"
#include "Text.h"
#include "ZuUnits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zu::units {

using namespace detail;

namespace {

enum AngularKind { kDecimalDegrees = 0, kDms, kGrads, kRadians, kSurveyor };

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr wchar_t kDegreeSign = L'\u00B0';

// Two directions are the same when they differ by no more than the rounding of the
// base and direction arithmetic; far below the finest step any kind shows (a
// millionth of a second is about 5e-12 radians).
constexpr double kSameDirection = 1e-13;

double toDegrees(double radians)
{
    return radians * (180.0 / kPi);
}

double fromDegrees(double degrees)
{
    return degrees * (kPi / 180.0);
}

// Into [0, 2*pi).
double normalized(double radians)
{
    double r = withinTurn(radians, kTwoPi);
    if (r < 0.0)
        r += kTwoPi;
    if (r >= kTwoPi) // a tiny negative angle plus 2*pi rounds up to 2*pi
        r = 0.0;
    return r + 0.0; // no negative zero
}

bool sameDirection(double a, double b)
{
    const double d = std::fabs(normalized(a) - normalized(b));
    return std::min(d, kTwoPi - d) <= kSameDirection;
}

// An angle in the unit it is shown in carries the rounding of its conversion from
// radians in its last digits (7.5 degrees can come out as 7.4999999999999991). It is
// read to 15 significant digits, as a person reads it, before it is rounded for
// showing; no kind shows more than 13. The count of units of 10^-decimals: below 10^13
// for every amount within a full turn, so it always fits.
std::uint64_t readAndRounded(double shownUnits, int decimals)
{
    std::uint64_t units = 0;
    roundedSignificant(shownUnits, 15, decimals, units);
    return units;
}

// x in [0, full] with `precision` decimals; what rounds to the full circle shows as 0.
void circularText(double x, double full, int precision, TextWriter& w)
{
    std::uint64_t units = readAndRounded(x, precision);
    // Rounding moves x by half a unit at most: only an x near the full turn can reach it.
    double shown = 0.0;
    if (x >= full - 1.0 && toDouble(Decimal { units, {}, -precision }, shown) && shown >= full)
        units = 0;
    w.putFixed(units, precision);
}

// Degrees, minutes and seconds at a precision: the unit of the last part shown.
struct DmsStep {
    std::uint32_t perDegree; // whole parts of the last shown unit in a degree
    int decimals; // of the seconds
};

DmsStep dmsStep(int precision)
{
    if (precision == 0)
        return { 1, 0 };
    if (precision == 1)
        return { 60, 0 };
    return { 3600, precision - 2 };
}

// Degrees (at most a full circle) rounded to the last shown unit, as a count of
// units of that precision.
std::uint64_t dmsUnits(double degrees, int precision)
{
    const DmsStep step = dmsStep(precision);
    return readAndRounded(degrees * step.perDegree, step.decimals);
}

std::uint64_t dmsUnitsPerDegree(int precision)
{
    const DmsStep step = dmsStep(precision);
    return step.perDegree * powerOf(10, step.decimals);
}

void dmsText(std::uint64_t units, int precision, TextWriter& w)
{
    if (precision == 0) {
        w.put(units);
        w.put('d');
        return;
    }
    if (precision == 1) {
        w.put(units / 60);
        w.put('d');
        w.put(units % 60);
        w.put('\'');
        return;
    }
    // One division by a count known only here; the rest by constants.
    const std::uint64_t perMinute = 60 * powerOf(10, precision - 2);
    const std::uint64_t minutes = units / perMinute;
    w.put(minutes / 60);
    w.put('d');
    w.put(minutes % 60);
    w.put('\'');
    w.putFixed(units - minutes * perMinute, precision - 2);
    w.put('"');
}

// A compass bearing of a direction in degrees (0 east, counter-clockwise). The bearing
// is rounded before the quadrant is settled, so 89.9 degrees at precision 0 is "N".
void bearingText(double direction, int precision, TextWriter& w)
{
    const bool north = direction <= 180.0;
    const bool east = direction <= 90.0 || direction > 270.0;
    const double reference = north ? 90.0 : 270.0;
    const double bearing = std::fabs(direction - reference);
    const std::uint64_t units = dmsUnits(std::min(bearing, 90.0), precision);
    const char ns = north ? 'N' : 'S';
    const char ew = east ? 'E' : 'W';
    if (units >= 90 * dmsUnitsPerDegree(precision)) {
        w.put(ew);
        return;
    }
    w.put(ns);
    if (units == 0)
        return;
    w.put(' ');
    dmsText(units, precision, w);
    w.put(' ');
    w.put(ew);
}

void shownText(double shown, int kind, int precision, TextWriter& w)
{
    switch (kind) {
    case kDecimalDegrees:
        circularText(toDegrees(shown), 360.0, precision, w);
        break;
    case kDms: {
        const std::uint64_t units = dmsUnits(toDegrees(shown), precision);
        dmsText(units >= 360 * dmsUnitsPerDegree(precision) ? 0 : units, precision, w);
        break;
    }
    case kGrads:
        circularText(shown * (200.0 / kPi), 400.0, precision, w);
        w.put('g');
        break;
    default:
        circularText(shown, kTwoPi, precision, w);
        w.put('r');
    }
}

enum class Mark { None, Degrees, Grads, Radians };

bool acceptDegreeMark(Scanner& s)
{
    return s.accept(L'd', true) || s.accept(kDegreeSign);
}

// What follows the first number of a dms: (number "'")? (number '"')?, or after
// minutes (number '"')?. Adds each part in seconds.
bool dmsRest(Scanner& s, bool withMinutes, Amount& seconds)
{
    const std::size_t start = s.position();
    Decimal part;
    if (withMinutes) {
        if (s.number(part) && s.accept(L'\'')) {
            if (!add(seconds, part, 60))
                return false;
        } else {
            s.rewind(start);
        }
    }
    const std::size_t beforeSeconds = s.position();
    if (s.number(part) && s.accept(L'"'))
        return add(seconds, part);
    s.rewind(beforeSeconds);
    return true;
}

// number mark? | dms. The value is in the unit of its mark; a dms is in degrees.
bool markedNumber(Scanner& s, double& value, Mark& mark)
{
    Decimal first;
    if (!s.number(first))
        return false;
    const bool degrees = acceptDegreeMark(s);
    if (degrees || s.accept(L'\'')) {
        Amount seconds;
        if (!add(seconds, first, degrees ? 3600 : 60) || !dmsRest(s, degrees, seconds)
            || !toDouble(seconds, value))
            return false;
        value /= 3600.0;
        mark = Mark::Degrees;
        return true;
    }
    if (s.accept(L'g', true))
        mark = Mark::Grads;
    else if (s.accept(L'r', true))
        mark = Mark::Radians;
    else
        mark = Mark::None;
    return toDouble(first, value);
}

// number ("g" | "r")? and nothing else, the most common input: read at once.
bool plainMarkedNumber(std::wstring_view text, double& value, Mark& mark)
{
    mark = Mark::None;
    if (!text.empty() && (text.back() == L'g' || text.back() == L'G'))
        mark = Mark::Grads;
    else if (!text.empty() && (text.back() == L'r' || text.back() == L'R'))
        mark = Mark::Radians;
    if (mark != Mark::None)
        text.remove_suffix(1);
    return plainNumber(text, value);
}

// The dms text that formatAngle writes (12d, 12d34', 12d34'56", 12d34'5.678"), read at
// once: whole degrees and minutes and the seconds with at most eight decimals summed in
// one exact decimal of seconds. The degrees markedNumber gives; false for any other text,
// which then takes the long way.
bool writtenDms(std::wstring_view text, double& degrees)
{
    Scanner s(text);
    std::uint64_t whole = 0;
    std::uint64_t minutes = 0;
    std::uint64_t seconds = 0;
    std::uint64_t fraction = 0;
    int count = 0;
    int decimals = 0;
    if (!s.shortWhole(whole, count) || count > 6 || !s.accept(L'd'))
        return false;
    if (!s.atEnd()) {
        if (!s.shortWhole(minutes, count) || count > 6 || !s.accept(L'\''))
            return false;
        if (!s.atEnd()) {
            if (!s.shortWhole(seconds, count) || count > 6
                || (s.accept(L'.') && (!s.shortWhole(fraction, decimals) || decimals > 8))
                || !s.accept(L'"') || !s.atEnd())
                return false;
        }
    }
    // Below 3.7 x 10^17: a short decimal.
    const std::uint64_t sum
        = ((whole * 3600 + minutes * 60 + seconds) * powerOf(10, decimals)) + fraction;
    double inSeconds = 0.0;
    if (!toDouble(Decimal { sum, {}, -decimals }, inSeconds))
        return false;
    degrees = inSeconds / 3600.0;
    return true;
}

// ("N"|"S") blank* (dms | number) blank* ("E"|"W") | "N" | "S" | "E" | "W": a compass
// direction in degrees. Bearings beyond 90 degrees are refused.
bool bearing(Scanner& s, double& degrees)
{
    if (s.accept(L'E', true)) {
        degrees = 0.0;
        return true;
    }
    if (s.accept(L'W', true)) {
        degrees = 180.0;
        return true;
    }
    const bool north = s.accept(L'N', true);
    if (!north && !s.accept(L'S', true))
        return false;
    if (s.atEnd()) {
        degrees = north ? 90.0 : 270.0;
        return true;
    }
    s.acceptBlanks();
    double amount = 0.0;
    Mark mark = Mark::None;
    if (!markedNumber(s, amount, mark) || (mark != Mark::None && mark != Mark::Degrees)
        || amount > 90.0)
        return false;
    s.acceptBlanks();
    const bool east = s.accept(L'E', true);
    if (!east && !s.accept(L'W', true))
        return false;
    const double reference = north ? 90.0 : 270.0;
    degrees = reference + (north == east ? -amount : amount);
    return true;
}

// Brought into one turn in its own unit first, so that "360" or "400g" is exactly
// east and not a rounding step beside it.
double toRadians(double value, Mark mark, int kind)
{
    if (mark == Mark::None)
        mark = kind == kGrads ? Mark::Grads : kind == kRadians ? Mark::Radians : Mark::Degrees;
    switch (mark) {
    case Mark::Grads:
        return withinTurn(value, 400.0) * (kPi / 200.0);
    case Mark::Radians:
        return value;
    default:
        return fromDegrees(withinTurn(value, 360.0));
    }
}

// Reading needs no precision; showing does.
bool readable(const AngleSettings& settings)
{
    return settings.kind >= kDecimalDegrees && settings.kind <= kSurveyor
        && std::isfinite(settings.base);
}

bool showable(const AngleSettings& settings)
{
    return readable(settings) && settings.precision >= 0 && settings.precision <= kMaxPrecision;
}

} // namespace

bool formatAngle(double radians, const AngleSettings& settings, std::wstring& out)
{
    out.clear();
    if (!std::isfinite(radians) || !showable(settings))
        return false;
    TextWriter w(out);
    if (settings.kind == kSurveyor) {
        bearingText(toDegrees(normalized(radians)), settings.precision, w);
        w.finish();
        return true;
    }
    // Each turned into one turn first: a difference of large angles would lose digits.
    const double direction = normalized(radians);
    const double base = normalized(settings.base);
    const double shown = normalized(settings.clockwise ? base - direction : direction - base);
    shownText(shown, settings.kind, settings.precision, w);
    w.finish();
    return true;
}

namespace {

// Whether the text at a precision can read back to the direction: the shown amount must
// lie within the tolerance of a whole number of its last shown units. A necessary
// condition only, with room for the rounding of the test, of the input and of the 15
// digits an amount is read to; the text that passes it is still read back.
class ShownGrid {
public:
    ShownGrid(double radians, const AngleSettings& settings)
        : m_kind(settings.kind)
        , m_noise(4.0 * (ulp(radians) + ulp(settings.base)))
    {
        if (m_kind == kSurveyor) {
            const double direction = toDegrees(normalized(radians));
            m_amount = fromDegrees(std::min(std::fabs(direction - (direction <= 180.0 ? 90.0 : 270.0)), 90.0));
        } else {
            const double direction = normalized(radians);
            const double base = normalized(settings.base);
            m_amount = normalized(settings.clockwise ? base - direction : direction - base);
        }
    }

    bool mayReadBack(int precision) const
    {
        const double perRadian = unitsPerRadian(precision);
        const double y = m_amount * perRadian;
        const double slack = (2.0 * kSameDirection + m_noise) * perRadian + std::fabs(y) * 1e-14;
        // What rounds up to the full turn is shown as 0, a turn away.
        const bool nearFullTurn = m_kind != kSurveyor && std::fabs(kTwoPi * perRadian - y) <= slack;
        return nearFullTurn || nearWhole(y, slack);
    }

private:
    // A large angle brought into one turn keeps the rounding step of its own size.
    static double ulp(double x)
    {
        return std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
    }

    double unitsPerRadian(int precision) const
    {
        switch (m_kind) {
        case kDms:
        case kSurveyor:
            return toDegrees(double(dmsUnitsPerDegree(precision)));
        case kGrads:
            return 200.0 / kPi * double(powerOf(10, precision));
        case kRadians:
            return double(powerOf(10, precision));
        default:
            return toDegrees(double(powerOf(10, precision)));
        }
    }

    int m_kind;
    double m_noise; // radians
    double m_amount = 0.0; // radians
};

} // namespace

bool formatAngleHighPrecision(double radians, const AngleSettings& settings, std::wstring& out)
{
    AngleSettings at = settings;
    const ShownGrid grid(radians, settings);
    for (; at.precision <= kMaxPrecision; ++at.precision) {
        if (at.precision >= 0 && at.precision < kMaxPrecision && !grid.mayReadBack(at.precision))
            continue;
        if (!formatAngle(radians, at, out))
            return false;
        double back = 0.0;
        if (at.precision == kMaxPrecision
            || (parseAngle(out, at, back) && sameDirection(back, radians)))
            return true;
    }
    out.clear(); // a precision beyond 8
    return false;
}

bool parseAngle(std::wstring_view text, const AngleSettings& settings, double& radians)
{
    text = trimmed(text);
    if (text.empty() || text.size() > kMaxTextLength || !readable(settings))
        return false;
    Scanner s(text);
    const bool negative = s.acceptSign();
    const std::size_t start = s.position();

    double direction = 0.0;
    double degrees = 0.0;
    double value = 0.0;
    Mark mark = Mark::None;
    bool plain = plainMarkedNumber(text.substr(start), value, mark);
    if (!plain && writtenDms(text.substr(start), value)) {
        plain = true;
        mark = Mark::Degrees;
    }
    if (!plain && bearing(s, degrees) && s.atEnd()) {
        // A compass direction: base and direction do not apply.
        direction = fromDegrees(withinTurn(negative ? -degrees : degrees, 360.0));
    } else {
        s.rewind(start);
        if (!plain && (!markedNumber(s, value, mark) || !s.atEnd()))
            return false;
        const double shown = toRadians(negative ? -value : value, mark, settings.kind);
        direction = normalized(settings.base) + (settings.clockwise ? -shown : shown);
    }
    if (!std::isfinite(direction))
        return false;
    radians = normalized(direction);
    return true;
}

} // namespace zu::units
