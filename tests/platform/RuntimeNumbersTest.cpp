// Reading numbers (Val, CDbl), whole numbers and rounding (CInt, CLng, Int, Fix, Round1) and the
// failures they report.
#include "runtime/Arith.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace runtime;

namespace {

// The run-time error number a call fails with, 0 when it does not fail.
int failureOf(const std::function<void()> &call)
{
    // Only RuntimeError is caught, so any other exception ends the test.
    try {
        call();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}

} // namespace

TEST(RuntimeVal, ReadsTheLeadingNumberWithAFixedPoint)
{
    // Val reads with a point and skips blanks, tabs and newlines even between digits ("1 2 3"
    // gives 123). It stops at the first other character: the comma in "1,5" leaves 1, a second
    // point leaves 1.2, and "12E" without exponent digits leaves 12. E or D starts an exponent. A
    // sign repeated or alone, or a leading "E", gives 0.
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"  12.5abc", 12.5}, {"1 2 3", 123}, {"-3.7", -3.7}, {"+4", 4},
        {"1,5", 1}, {".5", 0.5}, {"1.2.3", 1.2}, {"12E2", 1200}, {"12D-1", 1.2}, {"12E", 12},
        {"0012", 12}, {" - 5", -5}, {"--5", 0}, {"-", 0}, {"001250", 1250}, {"01.30", 1.3},
        {"\t7\n8", 78}, {"3 kg", 3}, {"E5", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(RuntimeVal, ReportsANumberBeyondTheDoubleRangeAsOverflow)
{
    // Error 6 is overflow, while a number too small to hold reads as 0 without an error.
    EXPECT_EQ(failureOf([] { Val("1E400"); }), 6);
    EXPECT_EQ(failureOf([] { Val(QString(400, u'9')); }), 6);
    EXPECT_DOUBLE_EQ(Val("1E-400"), 0);
    // Exponents beyond the long range still tell overflow from underflow.
    EXPECT_EQ(failureOf([] { Val("1E400" + QString(30, u'9')); }), 6);
    EXPECT_EQ(failureOf([] { Val(QString(400, u'9') + "E99999999999999999999999"); }), 6);
    EXPECT_DOUBLE_EQ(Val("1E-400" + QString(30, u'9')), 0);
    EXPECT_DOUBLE_EQ(Val("0.000001E-99999999999999999999999"), 0);
}

TEST(RuntimeCDbl, ReadsTheLocaleNumberOrFailsWithTypeMismatch)
{
    // The test program runs with the Italian locale: decimal comma, thousands point.
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl(" -2,5 "), -2.5);
    EXPECT_DOUBLE_EQ(CDbl("1.5"), 15); // the point is a thousands separator here
    EXPECT_DOUBLE_EQ(CDbl(",75"), 0.75);
    EXPECT_DOUBLE_EQ(CDbl("0075"), 75);
    // Fifteen and sixteen digits still read exactly.
    EXPECT_DOUBLE_EQ(CDbl("123456789012345"), 123456789012345.0);
    EXPECT_DOUBLE_EQ(CDbl("1234567890123456"), 1234567890123456.0);
    // IsNumeric accepts an exponent, and each text in the loop is refused by it and makes CDbl
    // fail with 13.
    EXPECT_TRUE(IsNumeric("1E3"));
    for (const char *text : {"", "abc", "1,2,3", "12kg", "-", ","}) {
        EXPECT_FALSE(IsNumeric(text)) << text;
        EXPECT_EQ(failureOf([&] { CDbl(text); }), 13) << text;
    }
    const RuntimeError error = RuntimeError::typeMismatch();
    EXPECT_EQ(error.description(), "Tipo non corrispondente");
}

TEST(RuntimeCInt, RoundsHalvesToEvenAndReportsOverflow)
{
    // Halves go to the even neighbour: -32768.5 goes to -32768 and fits, while 32767.5 goes to
    // 32768, which is out of range. NaN is an overflow too. CIntSeEntra gives the same result as
    // an optional, empty where CInt fails.
    const struct { double x; int value; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {1.4999, 1}, {2.5001, 3},
        {32767.4, 32767}, {-32768.5, -32768}, {0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CInt(c.x), c.value) << c.x;
        EXPECT_EQ(CIntSeEntra(c.x), std::optional<qint16>(qint16(c.value))) << c.x;
    }
    for (double x : {32767.5, 32768.0, -32768.6, -40000.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(failureOf([=] { CInt(x); }), 6) << x;
        EXPECT_EQ(CIntSeEntra(x), std::nullopt) << x;
    }
}

TEST(RuntimeCLng, RoundsHalvesToEvenAndReportsOverflow)
{
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so -2147483648 is not an
    // int literal.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(1350.5), 1350);
    EXPECT_EQ(CLng(1351.5), 1352);
    // 2147483647.5 rounds to the even 2147483648, one past the range.
    EXPECT_EQ(failureOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(failureOf([] { CLng(-3e9); }), 6);
}

TEST(RuntimeInt, FloorsWhileFixTruncates)
{
    // Int floors toward minus infinity, so -0.1 gives -1, while Fix drops the fraction and gives
    // 0.
    const struct { double x, intValue, fixValue; } cases[] = {
        {2.5, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {7, 7, 7}, {-7, -7, -7}, {0.999, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Int(c.x), c.intValue) << c.x;
        EXPECT_EQ(Fix(c.x), c.fixValue) << c.x;
    }
}

TEST(RuntimeRound1, RoundsToTenthsHalvesToEven)
{
    // Halves at the tenths go to the even digit: 0.25 gives 0.2 and 0.75 gives 0.8, while 0.26 is
    // not a half and gives 0.3.
    const struct { double x, value; } cases[] = {
        {0.25, 0.2}, {0.75, 0.8}, {1.25, 1.2}, {2.5, 2.5}, {13.33, 13.3}, {18, 18},
        {-0.25, -0.2}, {0.26, 0.3}, {13.349, 13.3}, {1000.0 / 200 * 3.6, 18},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Round1(c.x), c.value) << c.x;
    // Round takes the number of decimals, and the one-argument call rounds to a whole number,
    // taking -2.5 to the even -2.
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(-2.5), -2);
}

TEST(RuntimeArith, FailsAsTheRunTimeDid)
{
    // Error 11 is division by zero, but 0/0 is 6. Error 5 is a bad argument: the square root of a
    // negative, the log of 0, or a fractional power of a negative. 0 to a negative power is 11,
    // and results beyond the double range are 6.
    const struct { std::function<void()> call; int number; } cases[] = {
        {[] { Div(1, 0); }, 11},        {[] { Div(0, 0); }, 6},      {[] { Mul(1e200, 1e200); }, 6},
        {[] { Add(1e308, 1e308); }, 6}, {[] { Sqr(-1); }, 5},        {[] { Log(0); }, 5},
        {[] { Exp(1000); }, 6},         {[] { Pow(-8, 1.0 / 3); }, 5}, {[] { Pow(0, -1); }, 11},
        {[] { Pow(10, 400); }, 6},      {[] { Sub(-1e308, 1e308); }, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failureOf(c.call), c.number);
    // A whole power of a negative base is allowed.
    EXPECT_DOUBLE_EQ(Pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Div(7, 2), 3.5);
    EXPECT_EQ(RuntimeError::divisionByZero().description(), "Divisione per zero");
    EXPECT_EQ(RuntimeError::overflow().description(), "Overflow");
}
