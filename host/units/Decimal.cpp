#include "Decimal.h"
#include "Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zu::units::detail {

namespace {

// Far more digits than any double needs, yet bounded: outside input cannot make an
// addition grow without limit.
constexpr std::size_t kMaxSumDigits = 2000;

constexpr int kLargestPower = 19;
constexpr std::uint64_t kShortLimit = kPowersOfTen[kShortDigits];

int digitCount(std::uint64_t n)
{
    int count = 1;
    while (count <= kLargestPower && n >= kPowersOfTen[count])
        ++count;
    return count;
}

void stripLeadingZeros(std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

std::string canonicalCount(std::string digits)
{
    stripLeadingZeros(digits);
    return digits.empty() ? std::string("0") : digits;
}

// Adds one to a whole number given by its digits.
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of a whole number, without leading zeros ("" for zero, as Decimal holds it).
std::string decimalText(unsigned __int128 value)
{
    char digits[40];
    char* p = digits + sizeof digits;
    // 128-bit division is slow: only the digits past 64 bits take it.
    for (; value > UINT64_MAX; value /= 10)
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
    for (auto low = static_cast<std::uint64_t>(value); low != 0; low /= 10)
        *--p = static_cast<char>('0' + static_cast<int>(low % 10));
    return std::string(p, digits + sizeof digits);
}

Decimal wideDecimal(unsigned __int128 value, int exponent)
{
    if (value < kShortLimit)
        return { static_cast<std::uint64_t>(value), {}, exponent };
    return { 0, decimalText(value), exponent };
}

void assign(Decimal& to, const Decimal& from)
{
    if (from.digits.empty())
        setShort(to, from.whole, from.exponent);
    else
        to = from;
}

// The digits of d as text, "" for zero: the long way's form of any decimal.
std::string digitsOf(const Decimal& d)
{
    if (!d.digits.empty())
        return d.digits;
    return d.whole == 0 ? std::string() : std::to_string(d.whole);
}

// Reads a text that to_chars wrote in fixed form, "12.50": its digits, and the power of
// the last one.
Decimal fromFixedText(const char* text, const char* end)
{
    const char* point = std::find(text, end, '.');
    const int exponent = -static_cast<int>(point == end ? 0 : end - point - 1);
    std::uint64_t whole = 0;
    int count = 0;
    for (const char* p = text; p != end; ++p) {
        if (*p == '.')
            continue;
        if (whole != 0 || *p != '0')
            ++count;
        whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        if (count > kShortDigits) {
            std::string digits(text, point);
            if (point != end)
                digits.append(point + 1, end);
            return decimalOf(std::move(digits), exponent);
        }
    }
    return { whole, {}, exponent };
}

// Digits (a whole number times 10^exponent) rounded half away from zero to a whole
// number of units of 10^-scale, without leading zeros ("0" for zero).
std::string roundedDigits(const char* digits, std::size_t count, int exponent, int scale)
{
    while (count > 0 && *digits == '0') {
        ++digits;
        --count;
    }
    if (count == 0)
        return "0";
    const long long shift = static_cast<long long>(exponent) + scale;
    if (shift >= 0)
        return std::string(digits, count) + std::string(static_cast<std::size_t>(shift), '0');
    const long long keep = static_cast<long long>(count) + shift;
    if (keep < 0)
        return "0";
    std::string units(digits, static_cast<std::size_t>(keep));
    if (digits[keep] >= '5')
        increment(units);
    return canonicalCount(units);
}

unsigned __int128 powerOfTen(int exponent) // 0 to 38
{
    const int low = std::min(exponent, kLargestPower);
    return static_cast<unsigned __int128>(kPowersOfTen[low]) * kPowersOfTen[exponent - low];
}

// roundedDigits of a whole number below 10^28 (18 digits times 32 bits), in machine
// integers; false when the count has more than 18 digits.
bool roundedCount(unsigned __int128 whole, int exponent, int scale, std::uint64_t& units)
{
    const long long shift = static_cast<long long>(exponent) + scale;
    if (whole == 0 || shift < -38) { // a shift that far leaves less than a half
        units = 0;
        return true;
    }
    if (shift >= 0) {
        if (shift > kShortDigits || whole >= kShortLimit)
            return false;
        const unsigned __int128 scaled = whole * kPowersOfTen[shift];
        units = static_cast<std::uint64_t>(scaled);
        return scaled < kShortLimit;
    }
    // Most counts fit in 64 bits, whose division is several times faster.
    if (whole <= UINT64_MAX / 2 && shift > -kLargestPower) {
        const std::uint64_t unit = kPowersOfTen[-shift];
        units = (static_cast<std::uint64_t>(whole) + unit / 2) / unit;
        return true;
    }
    const unsigned __int128 unit = powerOfTen(static_cast<int>(-shift));
    const unsigned __int128 rounded = (whole + unit / 2) / unit;
    units = static_cast<std::uint64_t>(rounded);
    return rounded < kShortLimit;
}

// whole x factor x 10^shift rounded half away from zero, where the factor is a power of two
// that divides 10^-shift (a fraction's steps against the decimals of a short value): whole
// divided by their quotient, which needs no 128-bit division. False where that does not
// hold.
bool roundedByQuotient(
    std::uint64_t whole, std::uint32_t factor, long long shift, std::uint64_t& units)
{
    if (shift >= 0 || shift < -kShortDigits || whole >= kShortLimit || (factor & (factor - 1)) != 0)
        return false;
    const std::uint64_t unit = kPowersOfTen[-shift];
    if ((unit & (factor - 1)) != 0)
        return false;
    const std::uint64_t quotient = unit >> __builtin_ctz(factor);
    // floor(whole / quotient + 1/2), in 64 bits: whole and the quotient are below 10^18.
    units = (2 * whole + quotient) / (2 * quotient);
    return true;
}

// |value| written by to_chars in scientific form: its digits as a whole number (at most
// 17 of them) and the power of ten of the leading one.
struct Written {
    std::uint64_t whole = 0;
    int count = 0;
    int leading = 0;
};

Written writtenScientific(double value, const int* significant)
{
    char text[64];
    const auto written = significant
        ? std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
              *significant - 1)
        : std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    // "d.ddde+dd" or "de-dd": the mark and its sign are always there.
    Written w { static_cast<std::uint64_t>(text[0] - '0'), 1, 0 };
    const char* p = text + 1;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p, ++w.count)
            w.whole = w.whole * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const bool negative = p[1] == '-';
    for (p += 2; p != written.ptr; ++p)
        w.leading = w.leading * 10 + (*p - '0');
    w.leading = negative ? -w.leading : w.leading;
    return w;
}

bool roundedScientific(double value, const int* significant, int scale, std::uint64_t& units)
{
    const Written w = writtenScientific(value, significant);
    return roundedCount(w.whole, w.leading - w.count + 1, scale, units);
}

} // namespace

Decimal decimalOf(std::string digits, int exponent)
{
    stripLeadingZeros(digits);
    std::uint64_t whole = 0;
    if (digits.size() > static_cast<std::size_t>(kShortDigits))
        return { 0, std::move(digits), exponent };
    toUnsigned(digits, whole);
    return { whole, {}, exponent };
}

std::string roundedShortest(double value, int scale)
{
    const Written w = writtenScientific(value, nullptr);
    const std::string digits = std::to_string(w.whole);
    return roundedDigits(digits.data(), digits.size(), w.leading - w.count + 1, scale);
}

bool roundedShortest(double value, int scale, std::uint64_t& units)
{
    return roundedScientific(value, nullptr, scale, units);
}

bool roundedSignificant(double value, int significant, int scale, std::uint64_t& units)
{
    // The shortest text is the one nearest the value among those that read back, and a
    // double's step is finer than a unit of the 15th digit: no midpoint between two
    // texts of `significant` digits lies between the value and its shortest text, so
    // rounding the shortest digits gives the value correctly rounded. Unless they end on
    // such a midpoint: then only the value's own digits can settle it.
    Written w = writtenScientific(value, nullptr);
    if (w.count > significant) {
        const std::uint64_t unit = kPowersOfTen[w.count - significant];
        const std::uint64_t rest = w.whole % unit;
        if (rest == unit / 2)
            return roundedScientific(value, &significant, scale, units);
        w.whole = w.whole / unit + (rest > unit / 2 ? 1 : 0);
        w.count = significant;
    }
    return roundedCount(w.whole, w.leading - w.count + 1, scale, units);
}

Decimal shortestDecimal(double value)
{
    const Written w = writtenScientific(value, nullptr);
    return { w.whole, {}, w.leading - w.count + 1 };
}

Decimal fixedDecimal(double value, int decimals)
{
    char text[400]; // 309 whole digits, a point and 8 decimals at the most
    const auto result = std::to_chars(
        text, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals);
    return fromFixedText(text, result.ptr);
}

Decimal multiplied(const Decimal& d, std::uint32_t factor)
{
    if (isZero(d) || factor == 0)
        return {};
    if (d.digits.empty()) // 18 digits times 32 bits fit
        return wideDecimal(static_cast<unsigned __int128>(d.whole) * factor, d.exponent);
    std::string product(d.digits.size(), '0');
    std::uint64_t carry = 0;
    for (std::size_t i = d.digits.size(); i-- > 0;) {
        const std::uint64_t v = static_cast<std::uint64_t>(d.digits[i] - '0') * factor + carry;
        product[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    product.insert(0, carry ? std::to_string(carry) : std::string());
    return decimalOf(std::move(product), d.exponent);
}

bool addExactly(const Decimal& a, const Decimal& b, Decimal& sum)
{
    if (isZero(a) || isZero(b)) {
        assign(sum, isZero(a) ? b : a);
        return true;
    }
    const int exponent = std::min(a.exponent, b.exponent);
    // Both exponents are bounded by the readers, so these differences cannot overflow.
    const auto shiftA = static_cast<std::size_t>(a.exponent - exponent);
    const auto shiftB = static_cast<std::size_t>(b.exponent - exponent);
    if (shiftA > kMaxSumDigits || shiftB > kMaxSumDigits)
        return false;
    // Two short ones aligned within 37 digits, the usual case: one machine sum.
    if (a.digits.empty() && b.digits.empty() && shiftA <= kLargestPower
        && shiftB <= kLargestPower) {
        const unsigned __int128 total
            = static_cast<unsigned __int128>(a.whole) * kPowersOfTen[shiftA]
            + static_cast<unsigned __int128>(b.whole) * kPowersOfTen[shiftB];
        if (total < kShortLimit)
            setShort(sum, static_cast<std::uint64_t>(total), exponent);
        else
            sum = wideDecimal(total, exponent);
        return true;
    }
    const std::string x = digitsOf(a) + std::string(shiftA, '0');
    const std::string y = digitsOf(b) + std::string(shiftB, '0');
    const std::size_t length = std::max(x.size(), y.size());
    if (length > kMaxSumDigits)
        return false;

    std::string digits(length + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int dx = i < x.size() ? x[x.size() - 1 - i] - '0' : 0;
        const int dy = i < y.size() ? y[y.size() - 1 - i] - '0' : 0;
        const int v = dx + dy + carry;
        digits[length - i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    digits[0] = static_cast<char>('0' + carry);
    sum = decimalOf(std::move(digits), exponent);
    return true;
}

bool toDouble(const Decimal& d, double& value)
{
    if (isZero(d)) {
        value = 0.0;
        return true;
    }
    // A whole number and a power of ten that are both exact doubles: one correctly
    // rounded product or quotient is the nearest double.
    constexpr double kExactPowers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
        1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    constexpr int kLargestExactPower = 22;
    if (d.digits.empty() && d.whole <= (std::uint64_t(1) << 53)
        && std::abs(d.exponent) <= kLargestExactPower) {
        const auto whole = static_cast<double>(d.whole);
        value
            = d.exponent < 0 ? whole / kExactPowers[-d.exponent] : whole * kExactPowers[d.exponent];
        return true;
    }
    // digits "e" exponent, on the stack when the digits are few, as they nearly always are.
    char shortText[64];
    std::string longText;
    const char* text = shortText;
    std::size_t length = 0;
    if (d.digits.empty()) {
        // 18 digits, the mark and an exponent of at most 11 characters.
        char* end = std::to_chars(shortText, shortText + 20, d.whole).ptr;
        *end++ = 'e';
        length = static_cast<std::size_t>(
            std::to_chars(end, shortText + sizeof shortText, d.exponent).ptr - shortText);
    } else {
        longText = d.digits + 'e' + std::to_string(d.exponent);
        text = longText.data();
        length = longText.size();
    }
    double parsed = 0.0;
    const auto result = std::from_chars(text, text + length, parsed);
    if (result.ec == std::errc::result_out_of_range) {
        if (leadingPower(d) >= 0)
            return false;
        parsed = 0.0;
    } else if (result.ec != std::errc() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool add(Amount& sum, const Decimal& d)
{
    if (addExactly(sum.exact, d, sum.exact))
        return true;
    double x = 0.0;
    if (!toDouble(d, x))
        return false;
    sum.inexact += x;
    return true;
}

bool add(Amount& sum, const Decimal& d, std::uint32_t factor)
{
    // A short part added to a short sum of the same power of ten, or to none, the usual
    // case: no product is built.
    Decimal& exact = sum.exact;
    if (d.digits.empty() && exact.digits.empty()
        && (exact.whole == 0 || exact.exponent == d.exponent)) {
        const unsigned __int128 total
            = static_cast<unsigned __int128>(d.whole) * factor + exact.whole;
        if (total < kShortLimit) {
            setShort(exact, static_cast<std::uint64_t>(total), d.exponent);
            return true;
        }
    }
    return add(sum, multiplied(d, factor));
}

bool add(Amount& sum, const Amount& a)
{
    sum.inexact += a.inexact;
    return add(sum, a.exact);
}

bool toDouble(const Amount& a, double& value)
{
    double exact = 0.0;
    if (!toDouble(a.exact, exact) || !std::isfinite(exact + a.inexact))
        return false;
    value = exact + a.inexact;
    return true;
}

int leadingPower(const Decimal& d)
{
    const int count = d.digits.empty() ? digitCount(d.whole) : static_cast<int>(d.digits.size());
    return d.exponent + count - 1;
}

std::string roundedUnits(const Decimal& d, int scale)
{
    const std::string digits = digitsOf(d);
    return roundedDigits(digits.data(), digits.size(), d.exponent, scale);
}

Split roundedAndDivided(const Decimal& d, std::uint32_t factor, int scale, std::uint64_t divisor)
{
    std::uint64_t units = 0;
    if (d.digits.empty()
        && (roundedByQuotient(d.whole, factor, static_cast<long long>(d.exponent) + scale, units)
            || roundedCount(
                static_cast<unsigned __int128>(d.whole) * factor, d.exponent, scale, units)))
        return { { units / divisor, {}, 0 }, units % divisor };
    Split split;
    split.quotient = decimalOf(
        dividedBy(roundedUnits(multiplied(d, factor), scale), divisor, split.remainder), 0);
    return split;
}

std::string dividedBy(const std::string& digits, std::uint64_t divisor, std::uint64_t& remainder)
{
    std::uint64_t whole = 0;
    if (toUnsigned(digits, whole)) {
        remainder = whole % divisor;
        return std::to_string(whole / divisor);
    }
    std::string quotient;
    quotient.reserve(digits.size());
    remainder = 0;
    for (const char c : digits) {
        const std::uint64_t v = remainder * 10 + static_cast<std::uint64_t>(c - '0');
        quotient += static_cast<char>('0' + v / divisor);
        remainder = v % divisor;
    }
    return canonicalCount(quotient);
}

std::string fixedText(const std::string& units, int scale)
{
    const auto decimals = static_cast<std::size_t>(std::max(scale, 0));
    const std::size_t zeros = units.size() <= decimals ? decimals + 1 - units.size() : 0;
    std::string text;
    text.reserve(zeros + units.size() + 1);
    text.append(zeros, '0');
    text += units;
    if (decimals > 0)
        text.insert(text.size() - decimals, 1, '.');
    return text;
}

bool toUnsigned(const std::string& digits, std::uint64_t& value)
{
    if (digits.empty() || digits.size() > 18)
        return false;
    value = 0;
    for (const char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return true;
}

} // namespace zu::units::detail
