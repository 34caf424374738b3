#include "winapi.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool isBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// Copies ASCII digits to `out`; returns the first character after them.
const wchar_t* takeDigits(const wchar_t* text, std::string& out)
{
    for (; isDigit(*text); ++text)
        out += char(*text);
    return text;
}

// The leading number of a wide text, narrowed to plain "C" characters, so that no
// process locale takes part in reading it.
struct Number {
    bool negative = false;
    std::string digits; // integer digits, then (for a real) '.' and the fraction
    std::string exponent; // signed decimal digits, or empty
};

bool leadingNumber(const wchar_t* text, bool real, Number* number)
{
    if (!text)
        return false;
    while (isBlank(*text))
        ++text;
    if (*text == L'-' || *text == L'+')
        number->negative = *text++ == L'-';
    text = takeDigits(text, number->digits);
    if (real && *text == L'.') {
        number->digits += '.';
        text = takeDigits(text + 1, number->digits);
    }
    if (number->digits.find_first_of("0123456789") == std::string::npos)
        return false;
    // An exponent counts only when digits follow it.
    if (real && (*text == L'e' || *text == L'E')) {
        const wchar_t* after = text + 1;
        std::string exponent(1, *after == L'-' ? '-' : '+');
        if (*after == L'-' || *after == L'+')
            ++after;
        if (isDigit(*after)) {
            takeDigits(after, exponent);
            number->exponent = exponent;
        }
    }
    return true;
}

// Whether a number too large or too small for a double is large: its decimal order
// (the power of ten of its first significant digit) is positive.
bool isHuge(const Number& number)
{
    const std::size_t first = number.digits.find_first_of("123456789");
    if (first == std::string::npos)
        return false;
    const std::size_t point = std::min(number.digits.find('.'), number.digits.size());
    long long order = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    if (!number.exponent.empty()) {
        long long exponent = 0;
        const char* begin = number.exponent.data() + (number.exponent[0] == '+' ? 1 : 0);
        if (std::from_chars(begin, number.exponent.data() + number.exponent.size(), exponent).ec
            != std::errc())
            return number.exponent[0] == '+';
        order += exponent;
    }
    return order > 0;
}

} // namespace

int ms_wtoi(const wchar_t* text) noexcept
{
    Number number;
    if (!leadingNumber(text, false, &number))
        return 0;
    const std::string digits = (number.negative ? "-" : "") + number.digits;
    int value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc())
        return value;
    return number.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

double ms_wtof(const wchar_t* text) noexcept
{
    Number number;
    if (!leadingNumber(text, true, &number))
        return 0.0;
    const std::string narrow
        = number.digits + (number.exponent.empty() ? "" : "e") + number.exponent;
    double value = 0.0;
    if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), value).ec != std::errc())
        value = isHuge(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return number.negative ? -value : value;
}
