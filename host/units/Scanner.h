#pragma once

// A cursor over a text that a person typed, with the lexical pieces that distances
// and angles share. Every step looks at most one character past the cursor and never
// past the end.

#include "Decimal.h"

#include <cstddef>
#include <string_view>

namespace zu::units::detail {

// Longer texts are refused before they are read: no distance or angle that the host
// writes or a person types comes near it.
constexpr std::size_t kMaxTextLength = 1024;

inline bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// The text without its surrounding blanks.
inline std::wstring_view trimmed(std::wstring_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The most common input, a bare unsigned number (the grammar's number, nothing before or
// after it), read at once to the nearest double: the value the digit by digit reading
// gives. False for any other text, or a value out of range, which then takes the long way.
bool plainNumber(std::wstring_view text, double& value);

inline wchar_t lowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

class Scanner {
public:
    explicit Scanner(std::wstring_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_pos == m_text.size(); }
    std::size_t position() const { return m_pos; }
    void rewind(std::size_t position) { m_pos = position; }

    // Takes the character if it is `c` (ASCII letters in either case when `anyCase`).
    bool accept(wchar_t c, bool anyCase = false)
    {
        if (atEnd())
            return false;
        const wchar_t here = m_text[m_pos];
        if (here != c && !(anyCase && lowerAscii(here) == lowerAscii(c)))
            return false;
        ++m_pos;
        return true;
    }
    bool acceptBlanks();
    // A sign; true when it was a minus.
    bool acceptSign();
    // digits ("." digits?)? | "." digits, then an optional (E|e) sign? digits.
    bool number(Decimal& value);
    // digits only.
    bool wholeNumber(Decimal& value);
    // Whether digits follow the cursor and `c` follows them; takes nothing.
    bool digitsThen(wchar_t c) const;
    // A run of 1 to kShortRun digits (leading zeros counted) as a machine integer, and
    // its length; takes nothing when there are none or more.
    static constexpr int kShortRun = 15;
    bool shortWhole(std::uint64_t& value, int& count);

private:
    // The grammar's number, its digits handed to `digits`; the power of ten they stand for.
    template <typename Digits> bool numberWith(Digits& digits, int& decimalExponent);
    // Hands each digit to `take`; the count of them.
    template <typename Take> std::size_t digitRun(Take take);

    std::wstring_view m_text;
    std::size_t m_pos = 0;
};

} // namespace zu::units::detail
