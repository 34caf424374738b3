#pragma once

// How a group's value reads as a number, for the byte check and the reader alike.

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace zu::drafting {

// The number's characters: without the blanks some writers pad values with, and without
// a leading '+', which from_chars does not take.
inline std::pair<const char*, const char*> numberText(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    return { begin, end };
}

enum class Real { Number, NotANumber, TooLarge };

// A real value: a number (too small reads as 0), not one, or too large for a double.
inline Real parseReal(std::string_view text, double& value)
{
    auto [begin, end] = numberText(text);
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || stop != end
        || (error != std::errc() && error != std::errc::result_out_of_range))
        return Real::NotANumber;
    if (error == std::errc::result_out_of_range) { // too small reads as 0, too large is not read
        const bool tiny = text.find("e-") != std::string_view::npos
            || text.find("E-") != std::string_view::npos;
        value = 0.0;
        return tiny ? Real::Number : Real::TooLarge;
    }
    return std::isfinite(value) ? Real::Number : Real::NotANumber;
}

inline bool isRealCode(long code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149)
        || (code >= 210 && code <= 239) || (code >= 460 && code <= 469)
        || (code >= 1010 && code <= 1059);
}

inline bool isCoordinateCode(long code)
{
    return code >= 10 && code <= 39;
}

} // namespace zu::drafting
