// Distances: the five linear kinds and the reader shared by all of them.

#include "Decimal.h"
#include "Scanner.h"
#include "Text.h"
#include "ZuUnits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zu::units {

using namespace detail;

namespace {

enum LinearKind { kScientific = 1, kDecimal, kEngineering, kArchitectural, kFractional };

constexpr int kInchesPerFoot = 12;

// False beyond the largest double after rounding (2E+308): that text reads back to nothing.
// A shortest decimal and its count of at most nine shown digits are always short.
bool scientificText(double value, int precision, TextWriter& w)
{
    const Decimal d = shortestDecimal(value);
    int power = isZero(d) ? 0 : leadingPower(d);
    std::uint64_t units = roundedAndDivided(d, 1, precision - power, 1).quotient.whole;
    if (units >= powerOf(10, precision + 1)) { // 9.99 became 10.0
        units /= 10;
        ++power;
    }
    // Only a value shown with a power of 308 can lie past the largest double.
    double shown = 0.0;
    if (power >= 308 && !toDouble(Decimal { units, {}, power - precision }, shown))
        return false;
    w.putFixed(units, precision);
    w.put(power < 0 ? "E-" : "E+");
    if (std::abs(power) < 10)
        w.put('0');
    w.put(static_cast<std::uint64_t>(std::abs(power)));
    return true;
}

void decimalText(double value, int precision, TextWriter& w)
{
    std::uint64_t units = 0;
    if (roundedShortest(value, precision, units))
        w.putFixed(units, precision);
    else
        w.put(fixedText(roundedShortest(value, precision), precision));
}

void engineeringText(double value, int precision, TextWriter& w)
{
    const Split feet = roundedAndDivided(
        shortestDecimal(value), 1, precision, kInchesPerFoot * powerOf(10, precision));
    if (!isZero(feet.quotient)) {
        w.put(feet.quotient);
        w.put("'-");
    }
    w.putFixed(feet.remainder, precision);
    w.put('"');
}

// Whole inches and a reduced fraction of at most 1/2^precision; `feet` is left zero
// when the value is not to be split into feet.
struct Fraction {
    Decimal feet;
    Decimal whole;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
};

Fraction fractionOf(double value, int precision, bool withFeet)
{
    const std::uint64_t steps = powerOf(2, precision);
    // Where the double's own step is no finer than the finest fraction, the value lies on
    // the grid already: the fraction nearest its shortest decimal need not be a double.
    const bool onGrid = std::fabs(value) >= double(std::uint64_t(1) << (52 - precision));
    const Decimal d = onGrid ? fixedDecimal(value, precision) : shortestDecimal(value);
    Split split = roundedAndDivided(
        d, static_cast<std::uint32_t>(steps), 0, withFeet ? kInchesPerFoot * steps : steps);
    Fraction f;
    std::uint64_t rest = split.remainder;
    if (withFeet) {
        f.feet = std::move(split.quotient);
        f.whole.whole = rest >> precision; // steps is 2^precision
        rest &= steps - 1;
    } else {
        f.whole = std::move(split.quotient);
    }
    f.numerator = rest;
    f.denominator = steps;
    while (f.numerator != 0 && f.numerator % 2 == 0) {
        f.numerator /= 2;
        f.denominator /= 2;
    }
    return f;
}

// "3", "1/2" or "3 1/2"; a zero whole before a fraction only when `keepZeroWhole`.
void wholeAndFraction(const Fraction& f, bool keepZeroWhole, TextWriter& w)
{
    if (f.numerator != 0 && isZero(f.whole) && !keepZeroWhole) {
        w.put(f.numerator);
    } else {
        w.put(f.whole);
        if (f.numerator == 0)
            return;
        w.put(' ');
        w.put(f.numerator);
    }
    w.put('/');
    w.put(f.denominator);
}

// Zero feet are left out, zero inches after feet are shown: 1'-0", 1'-0 1/2", 1/2", 0".
void architecturalText(double value, int precision, TextWriter& w)
{
    const Fraction f = fractionOf(value, precision, true);
    const bool withFeet = !isZero(f.feet);
    if (withFeet) {
        w.put(f.feet);
        w.put("'-");
    }
    wholeAndFraction(f, withFeet, w);
    w.put('"');
}

void fractionalText(double value, int precision, TextWriter& w)
{
    wholeAndFraction(fractionOf(value, precision, false), false, w);
}

// d x base^count, in factors that fit in 32 bits.
Decimal multipliedByPower(Decimal d, std::uint32_t base, int count)
{
    const int step = base == 2 ? 31 : 13;
    for (; count > 0; count -= step)
        d = multiplied(d, static_cast<std::uint32_t>(powerOf(base, std::min(count, step))));
    return d;
}

// fraction := digits "/" digits, the denominator not zero. Exact where the denominator
// divides a power of ten, as every fraction the formatter writes does.
bool fraction(Scanner& s, Amount& result)
{
    if (!s.digitsThen(L'/'))
        return false;
    const std::size_t start = s.position();
    Decimal numerator;
    Decimal denominator;
    if (!s.wholeNumber(numerator) || !s.accept(L'/') || !s.wholeNumber(denominator)
        || isZero(denominator)) {
        s.rewind(start);
        return false;
    }
    result = {};
    if (denominator.digits.empty()) {
        // Not zero here, so it has a lowest set bit.
        const int twos = __builtin_ctzll(denominator.whole);
        std::uint64_t d = denominator.whole >> twos;
        int fives = 0;
        for (; d % 5 == 0; d /= 5)
            ++fives;
        if (d == 1) {
            // n / (2^a 5^b) = n 2^(k-a) 5^(k-b) / 10^k with k = max(a, b): one of the two
            // factors is 1.
            const int k = std::max(twos, fives);
            result.exact = twos < fives ? multipliedByPower(std::move(numerator), 2, k - twos)
                                        : multipliedByPower(std::move(numerator), 5, k - fives);
            result.exact.exponent -= k;
            return true;
        }
    }
    double n = 0.0;
    double dd = 0.0;
    if (!toDouble(numerator, n) || !toDouble(denominator, dd) || dd == 0.0) {
        s.rewind(start);
        return false;
    }
    result.inexact = n / dd;
    return true;
}

// A blank run, or a dash with blanks around it: the separator between feet and
// inches, or between whole inches and their fraction. Never a subtraction.
bool separator(Scanner& s)
{
    const bool blanks = s.acceptBlanks();
    const bool dash = s.accept(L'-');
    if (dash)
        s.acceptBlanks();
    return blanks || dash;
}

// inches := number ( separator fraction )? '"'? | fraction '"'?
bool inches(Scanner& s, Amount& result)
{
    if (!fraction(s, result)) {
        Decimal whole;
        if (!s.number(whole))
            return false;
        result = { std::move(whole), 0.0 };
        const std::size_t afterWhole = s.position();
        Amount part;
        if (separator(s) && fraction(s, part)) {
            if (!add(result, part))
                return false;
        } else {
            s.rewind(afterWhole);
        }
    }
    s.accept(L'"');
    return true;
}

// The texts that the architectural and fractional kinds write (12'-3 5/16", 3 5/16",
// 5/16", 3"), read at once: the inches and their fraction, whose denominator is a power
// of two of at most 2^kMaxPrecision, summed in one exact decimal. The value the grammar
// gives; false for any other text, which then takes the long way.
bool writtenFeetAndInches(std::wstring_view text, double& value)
{
    Scanner s(text);
    std::uint64_t feet = 0;
    std::uint64_t inches = 0;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    int count = 0;
    std::uint64_t first = 0;
    if (!s.shortWhole(first, count))
        return false;
    if (s.accept(L'\'')) {
        feet = first;
        if (!s.accept(L'-') || !s.shortWhole(first, count))
            return false;
    }
    const auto denominatorRead = [&] {
        return s.shortWhole(denominator, count) && denominator > 1
            && denominator <= powerOf(2, kMaxPrecision) && (denominator & (denominator - 1)) == 0;
    };
    if (s.accept(L'/')) {
        numerator = first;
        if (!denominatorRead())
            return false;
    } else {
        inches = first;
        if (s.accept(L' ')
            && !(s.shortWhole(numerator, count) && s.accept(L'/') && denominatorRead()))
            return false;
    }
    s.accept(L'"');
    if (!s.atEnd())
        return false;
    // (feet 12 + inches + numerator / 2^k) = (...) 5^k / 10^k, held if it has 18 digits.
    const int twos = __builtin_ctzll(denominator);
    const unsigned __int128 sum
        = ((static_cast<unsigned __int128>(feet) * kInchesPerFoot + inches) * denominator
              + numerator)
        * powerOf(5, twos);
    if (sum >= powerOf(10, kShortDigits))
        return false;
    return toDouble(Decimal { static_cast<std::uint64_t>(sum), {}, -twos }, value);
}

} // namespace

bool formatDistance(double value, int kind, int precision, std::wstring& out)
{
    out.clear();
    if (!std::isfinite(value) || precision < 0 || precision > kMaxPrecision)
        return false;
    TextWriter w(out);
    switch (kind) {
    case kScientific:
        if (!scientificText(value, precision, w))
            return false;
        break;
    case kDecimal:
        decimalText(value, precision, w);
        break;
    case kEngineering:
        engineeringText(value, precision, w);
        break;
    case kArchitectural:
        architecturalText(value, precision, w);
        break;
    case kFractional:
        fractionalText(value, precision, w);
        break;
    default:
        return false;
    }
    if (std::signbit(value))
        w.negate();
    w.finish();
    return true;
}

namespace {

// Whether a text of the kind at this precision can read back to the value at all: some
// number on its grid (10^-p, or 2^-p for fractions, or the mantissa's last place) must
// lie within the value's rounding interval. A necessary condition only, with room for
// the rounding of the test itself; the text that passes it is still read back.
class ExactGrid {
public:
    ExactGrid(double value, int kind)
        : m_magnitude(std::fabs(value))
        , m_ulp(std::nextafter(m_magnitude, HUGE_VAL) - m_magnitude)
        , m_fractions(kind == kArchitectural || kind == kFractional)
        , m_power(kind == kScientific && value != 0.0 ? leadingPower(shortestDecimal(value)) : 0)
    {
    }

    bool mayReadBack(int precision) const
    {
        if (m_magnitude == 0.0)
            return true;
        const double scale = m_fractions ? std::ldexp(1.0, precision)
                                         : std::pow(10.0, precision - m_power);
        const double y = m_magnitude * scale;
        return nearWhole(y, m_ulp * scale + std::fabs(y) * 0x1p-50);
    }

private:
    double m_magnitude;
    double m_ulp;
    bool m_fractions;
    int m_power;
};

} // namespace

bool formatDistanceHighPrecision(double value, int kind, int precision, std::wstring& out)
{
    out.clear();
    if (precision < 0 || precision > kMaxPrecision || !std::isfinite(value))
        return formatDistance(value, kind, precision, out);
    // A precision can fail where a finer one does not: the largest double is
    // 2E+308 at 0 decimals, past every double, and 1.79769313E+308 at 8. Only the
    // precisions whose grid can hold the value are tried.
    const ExactGrid grid(value, kind);
    for (int p = precision; p <= kMaxPrecision; ++p) {
        double back = 0.0;
        if (p < kMaxPrecision && !grid.mayReadBack(p))
            continue;
        if (formatDistance(value, kind, p, out)
            && (p == kMaxPrecision || (parseDistance(out, back) && back == value)))
            return true;
    }
    out.clear();
    return false;
}

bool parseDistance(std::wstring_view text, double& value)
{
    text = trimmed(text);
    if (text.empty() || text.size() > kMaxTextLength)
        return false;
    Scanner s(text);
    const bool negative = s.acceptSign();
    double plain = 0.0;
    if (plainNumber(text.substr(s.position()), plain)
        || writtenFeetAndInches(text.substr(s.position()), plain)) {
        value = negative ? -plain : plain;
        return true;
    }

    Amount total;
    // feet := number "'"
    Decimal feet;
    const std::size_t start = s.position();
    const bool hasFeet = s.number(feet) && s.accept(L'\'');
    if (!hasFeet)
        s.rewind(start);
    else if (!add(total, feet, kInchesPerFoot))
        return false;

    if (!hasFeet || !s.atEnd()) {
        if (hasFeet)
            separator(s);
        Amount in;
        if (!inches(s, in) || !add(total, in))
            return false;
    }
    double magnitude = 0.0;
    if (!s.atEnd() || !toDouble(total, magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace zu::units
