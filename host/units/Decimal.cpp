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

// Reads a text that to_chars wrote, "2.675e+00" or "12.50": its digits, and the power
// after the mark less the digits after the point.
Decimal fromCharsText(const char* text, const char* end)
{
    const char* mark = std::find(text, end, 'e');
    const char* point = std::find(text, mark, '.');
    Decimal d;
    d.digits.reserve(static_cast<std::size_t>(mark - text));
    d.digits.assign(text, point);
    if (point != mark)
        d.digits.append(point + 1, mark);
    int power = 0;
    if (mark != end) {
        const char* p = mark + 1;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        std::from_chars(p, end, power);
        power = negative ? -power : power;
    }
    d.exponent = power - static_cast<int>(point == mark ? 0 : mark - point - 1);
    stripLeadingZeros(d.digits);
    return d;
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

// |value| written by to_chars in scientific form, then rounded as roundedDigits does:
// the digits stay in a buffer on the stack. `power` is the power of ten of the leading
// digit (0 for zero).
std::string roundedScientific(double value, const int* significant, int scale, int* power)
{
    char text[64];
    const auto written = significant
        ? std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
              *significant - 1)
        : std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    const char* end = written.ptr;
    const char* mark = std::find(static_cast<const char*>(text), end, 'e');
    char digits[64];
    std::size_t count = 0;
    for (const char* p = text; p != mark; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int leading = 0;
    std::from_chars(mark + 1 + (mark[1] == '+'), end, leading);
    if (power)
        *power = digits[0] == '0' ? 0 : leading;
    return roundedDigits(digits, count, leading - static_cast<int>(count) + 1, scale);
}

} // namespace

std::string roundedShortest(double value, int scale, int* power)
{
    return roundedScientific(value, nullptr, scale, power);
}

std::string roundedSignificant(double value, int significant, int scale)
{
    return roundedScientific(value, &significant, scale, nullptr);
}

Decimal shortestDecimal(double value)
{
    char text[64];
    const auto result
        = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    return fromCharsText(text, result.ptr);
}

Decimal fixedDecimal(double value, int decimals)
{
    char text[400]; // 309 whole digits, a point and 8 decimals at the most
    const auto result = std::to_chars(
        text, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals);
    return fromCharsText(text, result.ptr);
}

Decimal multiplied(const Decimal& d, std::uint32_t factor)
{
    if (d.digits.empty() || factor == 0)
        return {};
    // Short digits, the usual case, in one machine product: 18 digits times 32 bits fit.
    std::uint64_t whole = 0;
    if (toUnsigned(d.digits, whole))
        return { decimalText(static_cast<unsigned __int128>(whole) * factor), d.exponent };
    Decimal product { std::string(d.digits.size(), '0'), d.exponent };
    std::uint64_t carry = 0;
    for (std::size_t i = d.digits.size(); i-- > 0;) {
        const std::uint64_t v = static_cast<std::uint64_t>(d.digits[i] - '0') * factor + carry;
        product.digits[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    product.digits.insert(0, carry ? std::to_string(carry) : std::string());
    return product;
}

bool addExactly(const Decimal& a, const Decimal& b, Decimal& sum)
{
    if (a.digits.empty() || b.digits.empty()) {
        sum = a.digits.empty() ? b : a;
        return true;
    }
    const int exponent = std::min(a.exponent, b.exponent);
    // Both exponents are bounded by the readers, so these differences cannot overflow.
    const auto shiftA = static_cast<std::size_t>(a.exponent - exponent);
    const auto shiftB = static_cast<std::size_t>(b.exponent - exponent);
    if (shiftA > kMaxSumDigits || shiftB > kMaxSumDigits)
        return false;
    // Both aligned within 18 digits, the usual case: one machine sum.
    std::uint64_t wholeA = 0;
    std::uint64_t wholeB = 0;
    if (a.digits.size() + shiftA <= 18 && b.digits.size() + shiftB <= 18
        && toUnsigned(a.digits, wholeA) && toUnsigned(b.digits, wholeB)) {
        sum = { decimalText(static_cast<unsigned __int128>(wholeA) * powerOf(10, static_cast<int>(shiftA))
                    + static_cast<unsigned __int128>(wholeB) * powerOf(10, static_cast<int>(shiftB))),
            exponent };
        return true;
    }
    const std::string x = a.digits + std::string(shiftA, '0');
    const std::string y = b.digits + std::string(shiftB, '0');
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
    stripLeadingZeros(digits);
    sum = { digits, exponent };
    return true;
}

bool toDouble(const Decimal& d, double& value)
{
    if (d.digits.empty()) {
        value = 0.0;
        return true;
    }
    // digits "e" exponent, on the stack when the digits are few, as they nearly always are.
    char shortText[64];
    std::string longText;
    const char* text = shortText;
    std::size_t length = 0;
    if (d.digits.size() + 13 <= sizeof shortText) {
        d.digits.copy(shortText, d.digits.size());
        shortText[d.digits.size()] = 'e';
        length = static_cast<std::size_t>(
            std::to_chars(shortText + d.digits.size() + 1, shortText + sizeof shortText, d.exponent).ptr
            - shortText);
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
    return d.exponent + static_cast<int>(d.digits.size()) - 1;
}

std::string roundedUnits(const Decimal& d, int scale)
{
    return roundedDigits(d.digits.data(), d.digits.size(), d.exponent, scale);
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
