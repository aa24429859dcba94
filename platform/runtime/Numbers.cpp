/*
 * Rounding and integer conversions built on RoundHalfEven: Round scales by a power of ten before
 * rounding. CInt and CLng check the rounded value's range and throw RuntimeError::overflow, while
 * CIntSeEntra returns nothing instead.
 */
#include "runtime/Numbers.h"

#include "runtime/Arith.h"
#include "runtime/RuntimeError.h"

#include <cmath>

namespace runtime {

double RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double whole = std::floor(x);
    const double rest = x - whole; // exact for every double with a fractional part
    if (rest > 0.5)
        return whole + 1;
    if (rest < 0.5)
        return whole;
    // Only an exact half gets here: 2.5 has whole 2, which is even, so 2; 3.5 has whole 3, so 4;
    // -2.5 has whole -3, so -2.
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

double Round(double x, int decimals)
{
    if (decimals <= 0)
        return RoundHalfEven(Checked(x));
    const double scale = std::pow(10.0, decimals);
    const double scaled = Checked(x) * scale;
    // For example 1e306 with 3 decimals scales to infinity, so x comes back unrounded rather than
    // as infinity.
    if (!std::isfinite(scaled))
        return x; // already finer than a double can tell at that scale
    return RoundHalfEven(scaled) / scale;
}

double Round1(double x) { return Round(x, 1); }

qint16 CInt(double x)
{
    const std::optional<qint16> n = CIntSeEntra(x);
    if (!n)
        throw RuntimeError::overflow();
    return *n;
}

std::optional<qint16> CIntSeEntra(double x)
{
    const double r = RoundHalfEven(x);
    // NaN fails both range comparisons, so it is tested on its own.
    if (std::isnan(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return qint16(r);
}

qint32 CLng(double x)
{
    const double r = RoundHalfEven(x);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0)
        throw RuntimeError::overflow();
    return qint32(r);
}

double Int(double x) { return std::floor(x); }

double Fix(double x) { return std::trunc(x); }

} // namespace runtime
