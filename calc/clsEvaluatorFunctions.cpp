// The evaluator's table of named functions, constants and variables.
#include "calc/clsEvaluator.h"

#include "calc/modKorlib.h"
#include "runtime/Arith.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace runtime;
using evaluator::Fn;

namespace {

// NaN compares neither above nor below zero and so gives 0.
double Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

double Atn(double x) { return std::atan(Checked(x)); }

// ARCCOS, ARCSEC, ARCCOSEC and ARCCOTAN shift their arctangent by multiples of this quarter turn.
const double kHalfPi = 2 * std::atan(1.0); // 2 * ATN(1)

// EXP(x) and EXP(-x), the two halves of every hyperbolic function.
struct ExpPair
{
    double plus, minus;
    // Both halves are computed together: for x = 1, HSIN gives (2.71828 - 0.36788) / 2, about
    // 1.1752.
    explicit ExpPair(double x) : plus(Exp(x)), minus(Exp(-x)) {}
};

// The trigonometric and hyperbolic functions, each failing as its formula's operations fail.
double mathValue(Fn fn, double x)
{
    // x arrives already evaluated, and a function not listed here gives 0.
    switch (fn) {
    case Fn::ABS: return std::fabs(x);
    case Fn::ATN: return Atn(x);
    case Fn::COS: return std::cos(x);
    case Fn::EXP: return Exp(x);
    case Fn::FIX: return Fix(x);
    case Fn::INT: return Int(x);
    case Fn::LOG: return Log(x);
    case Fn::SGN: return Sgn(x);
    case Fn::SIN: return std::sin(x);
    case Fn::SQR: return Sqr(x);
    case Fn::TAN: return std::tan(x);
    case Fn::SEC: return Div(1, std::cos(x));
    case Fn::COSEC: return Div(1, std::sin(x));
    case Fn::COTAN: return Div(1, std::tan(x));
    case Fn::ARCSIN: return Atn(Div(x, Sqr(Sub(1, Mul(x, x)))));
    // For x = 0.5, the arctangent of -0.57735 is -0.5236, and adding the quarter turn gives
    // 1.0472.
    case Fn::ARCCOS: return Atn(Div(-x, Sqr(Sub(1, Mul(x, x))))) + kHalfPi;
    // Sgn(x - 1) picks the shift: a quarter turn added above 1, one taken away below 1, and none
    // at 1.
    case Fn::ARCSEC: return Atn(Div(x, Sqr(Sub(Mul(x, x), 1)))) + Sgn(x - 1) * kHalfPi;
    // Sgn(x) - 1 is 0 for positive x and -2 for negative x, so only negative arguments are moved,
    // by half a turn.
    case Fn::ARCCOSEC: return Atn(Div(x, Sqr(Sub(Mul(x, x), 1)))) + (Sgn(x) - 1) * kHalfPi;
    case Fn::ARCCOTAN: return Atn(x) + kHalfPi;
    case Fn::HSIN: { const ExpPair e(x); return Sub(e.plus, e.minus) / 2; }
    case Fn::HCOS: { const ExpPair e(x); return Add(e.plus, e.minus) / 2; }
    case Fn::HTAN: { const ExpPair e(x); return Div(Sub(e.plus, e.minus), Add(e.plus, e.minus)); }
    case Fn::HSEC: { const ExpPair e(x); return Div(2, Add(e.plus, e.minus)); }
    case Fn::HCOSEC: { const ExpPair e(x); return Div(2, Sub(e.plus, e.minus)); }
    case Fn::HCOTAN: { const ExpPair e(x); return Div(Add(e.plus, e.minus), Sub(e.plus, e.minus)); }
    case Fn::HARCSIN: return Log(Add(x, Sqr(Add(Mul(x, x), 1))));
    case Fn::HARCCOS: return Log(Add(x, Sqr(Sub(Mul(x, x), 1))));
    // For x = 0.5 the ratio is 1.5 / 0.5 = 3, and half its logarithm is about 0.5493.
    case Fn::HARCTAN: return Log(Div(Add(1, x), Sub(1, x))) / 2;
    case Fn::HARCSEC: return Log(Div(Add(Sqr(Sub(1, Mul(x, x))), 1), x));
    case Fn::HARCCOSEC: return Log(Div(Add(Sgn(x) * Sqr(Add(Mul(x, x), 1)), 1), x));
    case Fn::HARCCOTAN: return Log(Div(Add(x, 1), Sub(x, 1))) / 2;
    default: return 0;
    }
}

} // namespace

double clsEvaluator::functionValue(Fn fn, double x)
{
    // The clock is read only for the TIMER to SECOND range and once per call, so YEAR and MONTH in
    // one formula read it separately.
    const QDateTime now = fn >= Fn::TIMER && fn <= Fn::SECOND ? m_clock() : QDateTime();
    switch (fn) {
    case Fn::RND: return Checked(m_random(x));
    // At 00:01:30.250 this gives 90.25.
    case Fn::TIMER: return now.time().msecsSinceStartOfDay() / 1000.0;
    case Fn::YEAR: return now.date().year();
    case Fn::MONTH: return now.date().month();
    case Fn::DAY: return now.date().day();
    // Qt numbers Monday 1 to Sunday 7, so Monday becomes 1 % 7 + 1 = 2 and Sunday 7 % 7 + 1 = 1.
    case Fn::WEEKDAY: return now.date().dayOfWeek() % 7 + 1; // 1 Sunday to 7 Saturday
    case Fn::HOUR: return now.time().hour();
    case Fn::MINUTE: return now.time().minute();
    case Fn::SECOND: return now.time().second();
    case Fn::PI: return 3.14159265358979; // the fifteen digits formulas always saw, not full precision
    case Fn::E: return 2.71828182845905;
    case Fn::ZERO: return 0;
    // These read the module values when the formula is evaluated, so a formula sees whatever the
    // computation stored last.
    case Fn::GC: return modKorlib::GC;
    case Fn::GR: return modKorlib::GR;
    case Fn::GS: return modKorlib::GS;
    case Fn::GT: return modKorlib::GT;
    case Fn::GQ: return modKorlib::GQ;
    case Fn::GI: return modKorlib::GI;
    case Fn::Unknown:
        // An unknown name sets code 2 without throwing, and the 0 is passed on as the function's
        // value.
        m_error = 2;
        return 0;
    default:
        return Checked(mathValue(fn, x));
    }
}

double clsEvaluator::DefaultRandom(double x)
{
    // One generator for the whole program: a fixed start, so every run draws the same sequence.
    static std::uint64_t state = 0x2545F4914F6CDD1DULL;
    // Every evaluator shares this state and this last value; x = 0 before any draw returns 0.
    static double last = 0;
    auto draw = [] {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The top 53 bits times 2^-53 fill the double's mantissa exactly.
        return double(z >> 11) * 0x1.0p-53; // from 0 up to but excluding 1
    };
    if (x == 0)
        return last;
    if (x < 0) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        // The draw still advances from the state set here, so the same negative x always yields
        // the same number.
        state = bits; // a negative argument fixes the number it gives
    }
    last = draw();
    return last;
}
