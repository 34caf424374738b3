#pragma once

// Exact decimal arithmetic, so that rounding follows the decimal a person reads and
// composite texts (feet and inches, degrees and minutes) are summed without a binary
// rounding step in between. Values of up to 18 digits, nearly all of them, are held in
// a machine integer; longer ones in a digit string.

#include <cstdint>
#include <string>

namespace zu::units::detail {

constexpr int kShortDigits = 18;

// 10^0 to 10^19, all that 64 bits hold.
inline constexpr std::uint64_t kPowersOfTen[] = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull,
    1000000ull, 10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
    1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull,
    10000000000000000ull, 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull };

// A non-negative decimal: (whole or digits) x 10^exponent. A whole number of at most 18
// digits is `whole`, with `digits` empty; a longer one is `digits`, without leading
// zeros, with `whole` 0. Zero is whole 0.
struct Decimal {
    std::uint64_t whole = 0;
    std::string digits;
    int exponent = 0;
};

// The canonical decimal of these digits (leading zeros allowed) x 10^exponent.
Decimal decimalOf(std::string digits, int exponent);

// A short value set in place, without building a decimal to move in: it runs often.
inline void setShort(Decimal& d, std::uint64_t whole, int exponent)
{
    d.whole = whole;
    d.digits.clear();
    d.exponent = exponent;
}

inline bool isZero(const Decimal& d)
{
    return d.whole == 0 && d.digits.empty();
}

// A sum being read: an exact decimal, plus a binary part for what no decimal holds
// (a third) or what lies too far from the rest to be added digit by digit.
struct Amount {
    Decimal exact;
    double inexact = 0.0;
};

bool add(Amount& sum, const Decimal& d);
// add(sum, multiplied(d, factor)).
bool add(Amount& sum, const Decimal& d, std::uint32_t factor);
bool add(Amount& sum, const Amount& a);
// Finite results only.
bool toDouble(const Amount& a, double& value);

// The shortest decimal that reads back as |value|; value must be finite.
Decimal shortestDecimal(double value);

// |value| correctly rounded to `decimals` places (0 to 8): exact for a value on that
// grid, such as a large one whose binary step is coarser than the grid.
Decimal fixedDecimal(double value, int decimals);

// d x factor, exactly.
Decimal multiplied(const Decimal& d, std::uint32_t factor);

// a + b, exactly; false when their digits lie too far apart to be added digit by digit.
bool addExactly(const Decimal& a, const Decimal& b, Decimal& sum);

// The nearest double; false for a magnitude beyond the largest double. Magnitudes below
// the smallest one read as zero.
bool toDouble(const Decimal& d, double& value);

// The power of ten of the leading digit; d must not be zero.
int leadingPower(const Decimal& d);

// d rounded half away from zero to a whole number of units of 10^-scale: the count of
// units, without leading zeros ("0" for zero).
std::string roundedUnits(const Decimal& d, int scale);

// roundedUnits of shortestDecimal(value), without building the decimal; value must be
// finite.
std::string roundedShortest(double value, int scale);
// The same count, and the count for |value| correctly rounded to `significant` digits
// (1 to 15), when they have at most 18 digits; false otherwise.
bool roundedShortest(double value, int scale, std::uint64_t& units);
bool roundedSignificant(double value, int significant, int scale, std::uint64_t& units);

// A whole number divided by a small divisor.
struct Split {
    Decimal quotient; // exponent 0
    std::uint64_t remainder = 0;
};

// roundedUnits(multiplied(d, factor), scale) divided by `divisor`.
Split roundedAndDivided(const Decimal& d, std::uint32_t factor, int scale, std::uint64_t divisor);

// A whole number given by its digits, divided by a small divisor.
std::string dividedBy(const std::string& digits, std::uint64_t divisor, std::uint64_t& remainder);

// A count of units of 10^-scale as text with `scale` decimals: ("1234", 2) is "12.34".
std::string fixedText(const std::string& units, int scale);

// The value of a whole number of at most 18 digits; false when longer.
bool toUnsigned(const std::string& digits, std::uint64_t& value);

} // namespace zu::units::detail
