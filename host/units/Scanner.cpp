/*
 * Reads unsigned decimal numbers and other small lexical pieces out of typed wide text. A number
 * that fills the whole text can be converted straight to a double, while a cursor takes numbers
 * embedded in longer text and yields their decimal digits with a power of ten. The cursor reading
 * first gathers digits in a machine integer and, when that is full, rewinds and gathers them again
 * in a string. The pieces share the cursor position, and one that does not match leaves it where
 * it was.
 */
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

// The digits of a number as they are read, leaving out leading zeros: in a machine
// integer, as nearly all are, until a 19th digit comes.
struct ShortDigits {
    void take(char c)
    {
        // Once full, `whole` lacks the digits that follow, so the reader has to drop it and start
        // over with LongDigits.
        if (count == kShortDigits) {
            full = true;
        } else if (whole != 0 || c != '0') {
            // Leading zeros are not counted: "0.05" hands over 0, 0 and 5, which ends with whole 5
            // and count 1.
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
        }
    }

    std::uint64_t whole = 0;
    int count = 0;
    bool full = false;
};

// Every digit of a longer number.
struct LongDigits {
    void take(char c)
    {
        // Zeros are kept once another digit has come: "0070" is held as "70".
        if (!digits.empty() || c != '0')
            digits += c;
    }

    std::string digits;
};

} // namespace

bool plainNumber(std::wstring_view text, double& value)
{
    constexpr std::size_t kLongest = 64;
    if (text.empty() || text.size() > kLongest)
        return false;
    char narrow[kLongest];
    std::size_t i = 0;
    std::size_t digits = 0;
    // `i` indexes both the text and `narrow`, so the length limit above also keeps these writes
    // inside the buffer.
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
        // An 'e' without digits refuses the whole text here, while numberWith() ends the number
        // before it.
        if (take(digit) == 0)
            return false;
    }
    if (i != text.size())
        return false;
    double parsed = 0.0;
    const auto result = std::from_chars(narrow, narrow + i, parsed);
    // from_chars ignores the locale and reports a value outside the range of double as an error;
    // `value` then keeps what it had.
    if (result.ec != std::errc() || result.ptr != narrow + i)
        return false;
    value = parsed;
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
    // A plus is taken but reported like no sign at all.
    accept(L'+');
    return false;
}

template <typename Take> std::size_t Scanner::digitRun(Take take)
{
    // A local cursor: what `take` writes could otherwise be the member, read again each step.
    const std::size_t start = m_pos;
    std::size_t pos = start;
    for (; pos < m_text.size() && isDigit(m_text[pos]); ++pos)
        take(static_cast<char>(m_text[pos]));
    m_pos = pos;
    return pos - start;
}

bool Scanner::wholeNumber(Decimal& value)
{
    const std::size_t start = m_pos;
    ShortDigits digits;
    if (digitRun([&digits](char c) { digits.take(c); }) == 0)
        return false;
    if (!digits.full) {
        setShort(value, digits.whole, 0);
        return true;
    }
    // The first pass dropped the digits after the limit, so the run is read again from its first
    // digit.
    rewind(start);
    LongDigits all;
    digitRun([&all](char c) { all.take(c); });
    value = decimalOf(std::move(all.digits), 0);
    return true;
}

bool Scanner::digitsThen(wchar_t c) const
{
    std::size_t end = m_pos;
    while (end < m_text.size() && isDigit(m_text[end]))
        ++end;
    return end != m_pos && end < m_text.size() && m_text[end] == c;
}

bool Scanner::shortWhole(std::uint64_t& value, int& count)
{
    std::size_t end = m_pos;
    std::uint64_t whole = 0;
    for (; end < m_text.size() && isDigit(m_text[end]); ++end) {
        // The 16th digit ends the attempt before anything is stored, so cursor, value and count
        // stay unchanged.
        if (end - m_pos == kShortRun)
            return false;
        whole = whole * 10 + static_cast<std::uint64_t>(m_text[end] - L'0');
    }
    if (end == m_pos)
        return false;
    count = static_cast<int>(end - m_pos);
    value = whole;
    m_pos = end;
    return true;
}

bool Scanner::number(Decimal& value)
{
    const std::size_t start = m_pos;
    ShortDigits digits;
    int exponent = 0;
    if (!numberWith(digits, exponent))
        return false;
    if (!digits.full) {
        setShort(value, digits.whole, exponent);
        return true;
    }
    // The same text was accepted a moment ago, so the second pass needs no check; it also sets
    // `exponent` afresh.
    rewind(start);
    LongDigits all;
    numberWith(all, exponent);
    value = decimalOf(std::move(all.digits), exponent);
    return true;
}

// Whole and fraction digits go into one integer, and the exponent makes up for the point:
// "12.50e3" hands over 1250 and gives 3 - 2 = 1, that is 1250 * 10^1.
template <typename Digits> bool Scanner::numberWith(Digits& digits, int& decimalExponent)
{
    const std::size_t start = m_pos;
    const auto take = [&digits](char c) { digits.take(c); };
    const bool hasWhole = digitRun(take) != 0;
    std::size_t fractionDigits = 0;
    if (accept(L'.'))
        fractionDigits = digitRun(take);
    if (!hasWhole && fractionDigits == 0) {
        rewind(start);
        return false;
    }

    long long exponent = 0;
    // Marked before the 'e', so that a sign taken after it is given back too: "5e+x" leaves the
    // cursor on the 'e'.
    const std::size_t beforeExponent = m_pos;
    if (accept(L'e', true)) {
        const bool negative = acceptSign();
        if (digitRun([&exponent](char c) {
                // Held at the limit after each digit, so the next multiplication by ten cannot
                // overflow however long the exponent is.
                exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
            })
            != 0) {
            if (negative)
                exponent = -exponent;
        } else {
            rewind(beforeExponent); // an 'E' without digits belongs to what follows
        }
    }
    decimalExponent = static_cast<int>(exponent - static_cast<long long>(fractionDigits));
    return true;
}

} // namespace zu::units::detail
