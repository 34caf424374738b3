#include "Scanner.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace zu::units::detail {

namespace {

// Exponents beyond this give zero or no finite value whatever the digits, so larger
// ones are held here instead of overflowing.
constexpr long long kExponentLimit = 100000;

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

wchar_t lowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

Decimal withoutLeadingZeros(std::string digits, int exponent)
{
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return { std::move(digits), exponent };
}

} // namespace

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

std::wstring_view trimmed(std::wstring_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool plainNumber(std::wstring_view text, double& value)
{
    constexpr std::size_t kLongest = 64;
    if (text.empty() || text.size() > kLongest)
        return false;
    char narrow[kLongest];
    std::size_t i = 0;
    std::size_t digits = 0;
    const auto take = [&](auto accepts) {
        std::size_t taken = 0;
        for (; i < text.size() && accepts(text[i]); ++i, ++taken)
            narrow[i] = static_cast<char>(text[i]);
        return taken;
    };
    const auto digit = [](wchar_t c) { return isDigit(c); };
    digits += take(digit);
    if (i < text.size() && text[i] == L'.') {
        narrow[i++] = '.';
        digits += take(digit);
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        narrow[i++] = 'e';
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
            narrow[i] = static_cast<char>(text[i]);
            ++i;
        }
        if (take(digit) == 0)
            return false;
    }
    if (i != text.size())
        return false;
    double parsed = 0.0;
    const auto result = std::from_chars(narrow, narrow + i, parsed);
    if (result.ec != std::errc() || result.ptr != narrow + i)
        return false;
    value = parsed;
    return true;
}

bool Scanner::accept(wchar_t c, bool anyCase)
{
    if (atEnd())
        return false;
    const wchar_t here = m_text[m_pos];
    if (here != c && !(anyCase && lowerAscii(here) == lowerAscii(c)))
        return false;
    ++m_pos;
    return true;
}

bool Scanner::acceptBlanks()
{
    const std::size_t start = m_pos;
    while (!atEnd() && isBlank(m_text[m_pos]))
        ++m_pos;
    return m_pos != start;
}

bool Scanner::acceptSign()
{
    if (accept(L'-'))
        return true;
    accept(L'+');
    return false;
}

bool Scanner::digitRun(std::string& digits)
{
    const std::size_t start = m_pos;
    while (!atEnd() && isDigit(m_text[m_pos]))
        digits += static_cast<char>(m_text[m_pos++]);
    return m_pos != start;
}

bool Scanner::wholeNumber(Decimal& value)
{
    std::string digits;
    if (!digitRun(digits))
        return false;
    value = withoutLeadingZeros(std::move(digits), 0);
    return true;
}

bool Scanner::number(Decimal& value)
{
    const std::size_t start = m_pos;
    std::string digits;
    const bool hasWhole = digitRun(digits);
    std::size_t fractionDigits = 0;
    if (accept(L'.')) {
        const std::size_t before = digits.size();
        digitRun(digits);
        fractionDigits = digits.size() - before;
    }
    if (!hasWhole && fractionDigits == 0) {
        rewind(start);
        return false;
    }

    long long exponent = 0;
    const std::size_t beforeExponent = m_pos;
    if (accept(L'e', true)) {
        const bool negative = acceptSign();
        std::string exponentDigits;
        if (digitRun(exponentDigits)) {
            for (const char c : exponentDigits)
                exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
            if (negative)
                exponent = -exponent;
        } else {
            rewind(beforeExponent); // an 'E' without digits belongs to what follows
        }
    }

    value = withoutLeadingZeros(
        std::move(digits), static_cast<int>(exponent - static_cast<long long>(fractionDigits)));
    return true;
}

} // namespace zu::units::detail
