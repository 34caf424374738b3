#pragma once

// Small pieces that the distance and angle formatters share.

#include <cmath>
#include <cstdint>
#include <string>

namespace zu::units::detail {

constexpr int kMaxPrecision = 8;

constexpr std::uint64_t powerOf(std::uint64_t base, int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The formatters write ASCII only. Into the caller's text, whose room is used again.
inline void widen(const std::string& text, std::wstring& out)
{
    out.assign(text.begin(), text.end());
}

// Whether y, a value counted in units of the last place a text shows, lies within
// `slack` of a whole number of them; y not finite counts as near.
inline bool nearWhole(double y, double slack)
{
    return !std::isfinite(y) || std::fabs(y - std::nearbyint(y)) <= slack;
}

inline bool isZeroText(const std::string& text)
{
    return text.find_first_of("123456789") == std::string::npos;
}

} // namespace zu::units::detail
