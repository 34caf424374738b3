#pragma once

// Small pieces that the distance and angle formatters share.

#include "Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace zu::units::detail {

constexpr int kMaxPrecision = 8;

// base^exponent; for base 10 an exponent of at most 19.
constexpr std::uint64_t powerOf(std::uint64_t base, int exponent)
{
    if (base == 10)
        return kPowersOfTen[exponent];
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Writes a text, ASCII only, into the caller's wide text, whose room is used again. The
// pieces gather in a buffer that goes over in one append when it is full and at finish()
// (not in a destructor, where running out of memory could not be reported).
class TextWriter {
public:
    explicit TextWriter(std::wstring& out)
        : m_out(out)
    {
        m_out.clear();
    }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void put(char c)
    {
        if (m_size == kRoom)
            finish();
        m_buffer[kSignRoom + m_size++] = static_cast<wchar_t>(c);
    }

    void put(std::string_view text)
    {
        for (const char c : text)
            put(c);
    }

    void put(std::uint64_t count)
    {
        char digits[20];
        put(std::string_view(digits,
            static_cast<std::size_t>(
                std::to_chars(digits, digits + sizeof digits, count).ptr - digits)));
    }

    // A whole number, "0" for zero.
    void put(const Decimal& whole)
    {
        if (whole.digits.empty())
            put(whole.whole);
        else
            put(std::string_view(whole.digits));
    }

    // A count of units of 10^-decimals with that many decimals: (1234, 2) is "12.34".
    void putFixed(std::uint64_t units, int decimals)
    {
        char digits[20];
        const auto count
            = static_cast<int>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
        const int whole = count - decimals;
        if (whole <= 0)
            put('0');
        else
            put(std::string_view(digits, static_cast<std::size_t>(whole)));
        if (decimals == 0)
            return;
        put('.');
        for (int i = whole; i < 0; ++i)
            put('0');
        const int shown = std::max(whole, 0);
        put(std::string_view(digits + shown, static_cast<std::size_t>(count - shown)));
    }

    // One leading minus for the whole value, and none for a text that shows zero.
    void negate()
    {
        const auto shown = [](wchar_t c) { return c >= L'1' && c <= L'9'; };
        const wchar_t* const text = m_buffer + kSignRoom;
        if (m_out.empty()) { // the whole text is in the buffer: the minus goes before it
            if (std::any_of(text, text + m_size, shown)) {
                m_buffer[0] = L'-';
                m_signed = true;
            }
            return;
        }
        finish();
        if (std::any_of(m_out.begin(), m_out.end(), shown))
            m_out.insert(m_out.begin(), L'-');
    }

    void finish()
    {
        m_out.append(m_buffer + kSignRoom - m_signed, m_size + m_signed);
        m_size = 0;
        m_signed = false;
    }

private:
    static constexpr std::size_t kRoom = 64;
    static constexpr std::size_t kSignRoom = 1; // before the text, for negate()

    std::wstring& m_out;
    wchar_t m_buffer[kSignRoom + kRoom];
    std::size_t m_size = 0;
    bool m_signed = false; // the buffer's minus belongs to the text
};

// fmod(x, turn), exact as fmod is: x itself within a turn; while the count of turns is a
// whole double, the remainder of that count in one fused multiply-add, which holds it
// exactly (the library's loop is slow for many turns); the library call beyond.
inline double withinTurn(double x, double turn)
{
    const double magnitude = std::fabs(x);
    if (magnitude < turn)
        return x;
    if (magnitude >= 0x1p52 * turn)
        return std::fmod(x, turn);
    // The quotient, rounded, can be one turn too many when it lies just below a whole one.
    double turns = std::trunc(magnitude / turn);
    double rest = std::fma(-turns, turn, magnitude);
    if (rest < 0.0) {
        turns -= 1.0;
        rest = std::fma(-turns, turn, magnitude);
    } else if (rest >= turn) {
        turns += 1.0;
        rest = std::fma(-turns, turn, magnitude);
    }
    return std::copysign(rest, x);
}

// Whether y, a value counted in units of the last place a text shows, lies within
// `slack` of a whole number of them; y not finite counts as near.
inline bool nearWhole(double y, double slack)
{
    return !std::isfinite(y) || std::fabs(y - std::nearbyint(y)) <= slack;
}

} // namespace zu::units::detail
