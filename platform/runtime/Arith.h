#pragma once
// Double arithmetic that fails as the run time did instead of producing infinities or NaN:
// every function throws RuntimeError (5 invalid argument, 6 overflow, 11 division by zero).

namespace runtime {

double Checked(double x);            // x itself; 6 when x is infinite, 5 when x is not a number
double Add(double a, double b);      // a + b; 6 on overflow
double Sub(double a, double b);      // a - b; 6 on overflow
double Mul(double a, double b);      // a * b; 6 on overflow
double Div(double a, double b);      // a / b; 11 when b is 0 (6 for 0 / 0), 6 on overflow
double Pow(double a, double b);      // a ^ b; 5 for a negative base and a fractional power, 11 for 0 ^ negative
double Sqr(double x);                // square root; 5 below 0
double Log(double x);                // natural logarithm; 5 at 0 or below
double Exp(double x);                // e ^ x; 6 on overflow

} // namespace runtime
