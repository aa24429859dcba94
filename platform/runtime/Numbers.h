#pragma once
// Whole numbers and rounding as the run time did them: halves go to the even neighbour, and a
// value that does not fit the target integer type is an overflow, never wrapped.

#include <QtGlobal>

#include <optional>

namespace runtime {

double RoundHalfEven(double x);              // nearest whole number, halves to the even neighbour
double Round(double x, int decimals = 0);    // nearest with that many decimals, halves to even
double Round1(double x);                     // nearest tenth, halves to even (Round(x, 1))
qint16 CInt(double x);                       // 16-bit integer, halves to even; RuntimeError 6 outside -32768..32767
std::optional<qint16> CIntSeEntra(double x); // CInt, or nothing where CInt would overflow
qint32 CLng(double x);                       // 32-bit integer, halves to even; RuntimeError 6 outside the 32-bit range
double Int(double x);                        // largest whole number not above x (Int(-2.5) is -3)
double Fix(double x);                        // whole part toward zero (Fix(-2.5) is -2)

} // namespace runtime
