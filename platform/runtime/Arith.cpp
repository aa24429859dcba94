/*
 * Each operation passes its operands and its result through Checked, which throws invalidCall for
 * NaN and overflow for an infinity, so neither ever reaches the caller as a value. Div, Pow, Sqr
 * and Log also reject arguments outside their domain before computing.
 */
#include "runtime/Arith.h"

#include "runtime/RuntimeError.h"

#include <cmath>

namespace runtime {

double Checked(double x)
{
    if (std::isnan(x))
        throw RuntimeError::invalidCall();
    if (std::isinf(x))
        throw RuntimeError::overflow();
    return x;
}

double Add(double a, double b) { return Checked(Checked(a) + Checked(b)); }

double Sub(double a, double b) { return Checked(Checked(a) - Checked(b)); }

double Mul(double a, double b) { return Checked(Checked(a) * Checked(b)); }

double Div(double a, double b)
{
    Checked(a);
    Checked(b);
    // 0 / 0 reports overflow, while any other x / 0 reports division by zero.
    if (b == 0)
        throw a == 0 ? RuntimeError::overflow() : RuntimeError::divisionByZero();
    return Checked(a / b);
}

double Pow(double a, double b)
{
    Checked(a);
    Checked(b);
    if (a == 0 && b < 0)
        throw RuntimeError::divisionByZero();
    // Pow(-8, 3) gives -512, while Pow(-8, 0.5) has no real value and throws.
    if (a < 0 && b != std::trunc(b))
        throw RuntimeError::invalidCall();
    return Checked(std::pow(a, b));
}

double Sqr(double x)
{
    if (Checked(x) < 0)
        throw RuntimeError::invalidCall();
    return std::sqrt(x);
}

double Log(double x)
{
    if (Checked(x) <= 0)
        throw RuntimeError::invalidCall();
    return std::log(x);
}

double Exp(double x) { return Checked(std::exp(Checked(x))); }

} // namespace runtime
