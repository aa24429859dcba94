#pragma once
// Decimal digits of a double as the run time wrote them: 15 significant digits for a double,
// 7 for a single, then rounding at a given decimal place halves away from zero.

#include <QString>

#include <string>

namespace runtime::detail {

// |x| as `count` significant digits d1d2...dn with exponent e: |x| = d1.d2...dn x 10^e.
struct Significant
{
    QString digits;
    int exponent = 0;
    bool zero = true;
};
Significant significantDigits(double x, int count);

// |x| rounded to `decimals` places, halves away from zero, read from its 15 significant digits:
// the whole part without leading zeros ("" for zero) and exactly `decimals` fraction digits.
struct Fixed
{
    QString whole;
    QString fraction;
    bool isZero() const;
};
Fixed fixedDigits(double x, int decimals);

// The same as ASCII digits, for writers that build their text at once.
struct FixedAscii
{
    std::string whole;
    std::string fraction;
    bool isZero() const;
};
FixedAscii fixedAscii(double x, int decimals);

// The value of an ASCII decimal number ("-12.5e3"), read the same whatever the C locale says;
// throws RuntimeError 6 when it is too large for a double (a value too small gives 0).
double parseDecimal(const std::string &number);

} // namespace runtime::detail
