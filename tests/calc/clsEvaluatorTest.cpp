// The expression evaluator: its table of cases, error codes, functions, clock and random source.
#include "calc/clsEvaluator.h"
#include "calc/modKorlib.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The variables as the training computation sets them before it evaluates a line.
class Evaluator : public ::testing::Test
{
protected:
    // Runs before every test, so a test that changes one of these shared variables (as the folding
    // test sets GS to 4) cannot leak into the next.
    void SetUp() override
    {
        // The tables' values follow from these numbers, e.g. gC(0)*gR(0)*gS(0) = 80*10*3 = 2400
        // and GT(0)/60 = 90/60 = 1.5.
        modKorlib::GC = 80;
        modKorlib::GR = 10;
        modKorlib::GS = 3;
        modKorlib::GT = 90;
        modKorlib::GQ = 2400;
        modKorlib::GI = 100;
    }
    // A new evaluator for each test, so nothing it stores carries from one test to another.
    clsEvaluator eval;
};

// A formula, the value Evaluate should return for it, and the code Error should report afterwards;
// code 0 means the text was read in full.
struct Case
{
    const char *text;
    double value;
    int error;
};

// When a text fails, the table expects the value reached so far: "2+" gives 2, and "2^3^2" gives 8
// with code 2 because the second ^ is refused. "1,2,3" and "2X" give code 4, an unmatched ")"
// gives 8, and arithmetic failures give 16.
const Case kCases[] = {
    {"2 + 3 * 4 - 10 / 4", 11.5, 0}, {"(1+2)*3", 9, 0},          {"7/2*2", 7, 0},
    {"1.5 * 2", 3, 0},               {"-2^2", -4, 0},            {"(-2)^2", 4, 0},
    {"(2^3)^2", 64, 0},              {"2^3^2", 8, 2},            {"2^(-1)", 0.5, 0},
    {"2^-1", 1, 2},                  {"2*(-3)", -6, 0},          {"2*-3", 0, 2},
    {"*3", 0, 0},                    {"5--2", 5, 2},             {"1,2,3", 0, 4},
    {",5", 0, 4},                    {"2(3)", 0, 2},             {"2X", 0, 4},
    {"abs(-2)*3", 6, 0},             {"PI(0)", 3.14159265358979, 0}, {"PI()", 3.14159265358979, 2},
    {"GC", 0, 2},                    {"gC(0)*gR(0)*gS(0)", 2400, 0}, {"gI(0)/gT(0)^0.5", 100 / std::sqrt(90.0), 0},
    {"", 0, 2},                      {"2+", 2, 2},               {"(2+3", 0, 2},
    {"2+3)", 0, 8},                  {"1/0", 0, 16},             {"SQR(-1)", 0, 16},
    {"2*10^400+5", 0, 16},           {"1/(X)/2", 0, 16},
};

} // namespace

TEST_F(Evaluator, EveryCaseOfTheTableGivesItsValueAndCode)
{
    // The count guards the table: a row dropped or added fails here instead of quietly changing
    // what is covered.
    ASSERT_EQ(std::size(kCases), 32u);
    for (const Case &c : kCases) {
        EXPECT_NEAR(eval.Evaluate(c.text, true, false), c.value, 1e-12) << c.text;
        EXPECT_EQ(eval.Error(), c.error) << c.text;
        EXPECT_EQ(eval.Assigned(), c.error == 0) << c.text;
        EXPECT_EQ(eval.Evaluate(c.text, true, true), c.error) << c.text;
        EXPECT_NEAR(eval.Result(), c.value, 1e-12) << c.text; // every read evaluates afresh
    }
}

TEST_F(Evaluator, NormalisesTheStoredText)
{
    // Spaces go, letters are upper-cased and the point becomes a comma; "1,5" still reads as 1.5,
    // so 80*1.5 = 120.
    eval.setExpression(" gc (0) * 1.5 ");
    EXPECT_EQ(eval.Expression(), "GC(0)*1,5");
    EXPECT_DOUBLE_EQ(eval.Result(), 120);
    eval.setExpression("1 . 000");
    EXPECT_EQ(eval.Expression(), "1,000");
    EXPECT_DOUBLE_EQ(eval.Result(), 1); // no thousands separator: 1.000 is one
}

TEST_F(Evaluator, ANewInstanceEvaluatesTheEmptyText)
{
    // Before any text is read, a new evaluator reports code 0 and is not assigned. Result then
    // evaluates the empty text, which gives 0 with code 2, as the "" row of the table does.
    clsEvaluator fresh;
    EXPECT_EQ(fresh.Error(), 0);
    EXPECT_FALSE(fresh.Assigned());
    EXPECT_EQ(fresh.Expression(), "");
    EXPECT_DOUBLE_EQ(fresh.Result(), 0);
    EXPECT_EQ(fresh.Error(), 2);
}

TEST_F(Evaluator, FoldsLeftToRightAndReadsVariablesWhenEvaluated)
{
    // Operators fold left to right, so 100/4/5 = 5 and 10-2-3 = 5. "1E3" gives code 4, since
    // exponent notation is not read. "2^0,5^2" keeps 2^0.5 = √2 and stops with code 2 at the
    // second ^. ZERO(1) adds nothing, so the sum is E(0)'s e.
    const Case cases[] = {
        {"100/4/5", 5, 0},          {"12,50", 12.5, 0},     {"007", 7, 0},         {"-(2+3)*2", -10, 0},
        {"((2))", 2, 0},            {"2*(3+(4-1))", 12, 0}, {"+5", 5, 0},          {"1E3", 0, 4},
        {"10-2-3", 5, 0},           {"GT(0)/60", 1.5, 0},   {"ZERO(1)+E(0)", 2.71828182845905, 0},
        {"NOPE(1)", 0, 2},          {"ABS(1", 0, 4},        {"2^0,5^2", std::sqrt(2.0), 2},
        {"1,2,", 0, 4},             {"3/ZERO(0)", 0, 16},   {"LOG(0)+2", 0, 16},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(eval.Evaluate(c.text, true, false), c.value, 1e-12) << c.text;
        EXPECT_EQ(eval.Error(), c.error) << c.text;
    }
    // Variables are read when the text is evaluated, not when it is set: 3*10 = 30, then 4*10 = 40
    // after GS changes, with the text unchanged.
    eval.setExpression("GS(0)*GR(0)");
    EXPECT_DOUBLE_EQ(eval.Result(), 30);
    modKorlib::GS = 4;
    EXPECT_DOUBLE_EQ(eval.Result(), 40);
}

TEST_F(Evaluator, FunctionTableGivesItsValues)
{
    // The looser tolerance of 1e-9 allows for the rounded constants. FIX truncates toward zero
    // (-2) where INT floors (-3). Code 16 marks a domain edge or an overflow: COSEC(0), COTAN(0),
    // ARCSIN(1), HARCTAN(1), EXP(1000).
    const Case cases[] = {
        {"FIX(-2,5)", -2, 0},        {"INT(-2,5)", -3, 0},        {"SGN(-7)", -1, 0},     {"SGN(0)", 0, 0},
        {"EXP(1)", std::exp(1.0), 0}, {"LOG(E(0))", std::log(2.71828182845905), 0},
        {"ATN(1)*4", std::atan(1.0) * 4, 0}, {"COS(0)", 1, 0}, {"SIN(0)", 0, 0}, {"TAN(0)", 0, 0},
        {"SEC(0)", 1, 0},            {"COSEC(0)", 0, 16},         {"COTAN(0)", 0, 16},
        {"ARCSIN(0,5)", std::asin(0.5), 0}, {"ARCCOS(0,5)", std::acos(0.5), 0}, {"ARCSIN(1)", 0, 16},
        {"ARCSEC(2)", std::atan(2 / std::sqrt(3.0)) + 2 * std::atan(1.0), 0},
        {"ARCCOSEC(2)", std::atan(2 / std::sqrt(3.0)), 0}, {"ARCCOSEC(-2)", -std::atan(2 / std::sqrt(3.0)) - 4 * std::atan(1.0), 0}, {"ARCCOTAN(1)", std::atan(1.0) * 3, 0},
        {"HSIN(1)", std::sinh(1.0), 0}, {"HCOS(1)", std::cosh(1.0), 0}, {"HTAN(1)", std::tanh(1.0), 0},
        {"HSEC(0)", 1, 0},           {"HCOSEC(0)", 0, 16},        {"HCOTAN(1)", 1 / std::tanh(1.0), 0},
        {"HARCSIN(1)", std::asinh(1.0), 0}, {"HARCCOS(2)", std::acosh(2.0), 0}, {"HARCTAN(0,5)", std::atanh(0.5), 0},
        {"HARCSEC(0,5)", std::log((std::sqrt(0.75) + 1) / 0.5), 0}, {"HARCCOSEC(1)", std::log(std::sqrt(2.0) + 1), 0},
        {"HARCCOTAN(2)", std::log(3.0) / 2, 0}, {"HARCTAN(1)", 0, 16}, {"EXP(1000)", 0, 16},
        {"SQR(16)+1", 5, 0},         {"abs(-2)", 2, 0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(eval.Evaluate(c.text, true, false), c.value, 1e-9) << c.text;
        EXPECT_EQ(eval.Error(), c.error) << c.text;
    }
}

TEST_F(Evaluator, ClockAndRandomSourceAreInjectable)
{
    // A fixed clock makes the date functions exact. TIMER counts seconds since midnight: 14*3600 +
    // 5*60 + 30.25 = 50730.25. WEEKDAY gives 7 for this Saturday.
    eval.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 30, 250)); }); // a Saturday
    const Case cases[] = {
        {"YEAR(0)", 2024, 0}, {"MONTH(0)", 3, 0}, {"DAY(0)", 9, 0}, {"WEEKDAY(0)", 7, 0},
        {"HOUR(0)", 14, 0},   {"MINUTE(0)", 5, 0}, {"SECOND(0)", 30, 0}, {"TIMER(0)", 50730.25, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(eval.Evaluate(c.text, true, false), c.value) << c.text;

    double seen = 99;
    // The injected source receives RND's argument (seen becomes 1), and its return is used as is:
    // 0.25*4 = 1.
    eval.setRandomSource([&](double x) { seen = x; return 0.25; });
    EXPECT_DOUBLE_EQ(eval.Evaluate("RND(1)*4", true, false), 1);
    EXPECT_DOUBLE_EQ(seen, 1);
}

TEST(EvaluatorRandom, DefaultGeneratorFollowsTheArgumentRules)
{
    // DefaultRandom is static, and its state carries between calls, which the checks below depend
    // on.
    const double a = clsEvaluator::DefaultRandom(1);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 1);
    EXPECT_DOUBLE_EQ(clsEvaluator::DefaultRandom(0), a);           // 0: the last number again
    EXPECT_NE(clsEvaluator::DefaultRandom(1), a);                  // > 0: the next one
    const double fixed = clsEvaluator::DefaultRandom(-3);
    // Advancing the sequence between the two calls with -3 shows that a negative argument's number
    // does not depend on where the sequence stands.
    clsEvaluator::DefaultRandom(1);
    EXPECT_DOUBLE_EQ(clsEvaluator::DefaultRandom(-3), fixed);      // < 0: a number fixed by x
}

TEST(EvaluatorReplaceText, ReplacesInOnePass)
{
    // ReplaceText returns "" when the search text is empty or equals its replacement. It matches
    // case-sensitively, so "Aa" becomes "Ax".
    clsEvaluator eval;
    EXPECT_EQ(eval.ReplaceText("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(eval.ReplaceText("a.b.c", ".", "."), "");
    EXPECT_EQ(eval.ReplaceText("a.b.c", "", ","), "");
    // An insertion that holds the searched text ends instead of searching forever.
    EXPECT_EQ(eval.ReplaceText("a.b", ".", ".."), "a..b");
    EXPECT_EQ(eval.ReplaceText("Aa", "a", "x"), "Ax");
}

TEST_F(Evaluator, ArithmeticFailuresAnywhereGiveCode16)
{
    // Four hundred nines exceed the range of a double, so even the number itself must end with
    // code 16.
    static const std::string kHugeNumber = std::string(400, '9') + "+1";
    // Failures inside brackets, inside functions and in either operand all give 16. "1+10^308*10"
    // keeps the 1 reached before the failing term, while "10^308*10+1" has reached nothing.
    const Case cases[] = {
        {"10^308+10^308", 0, 16},  {"(10^200*10^200)", 0, 16}, {"2*(10^308+10^308)", 0, 16},
        {"1/(1-1)", 0, 16},        {"0/0", 0, 16},             {"(-8)^(1/3)", 0, 16},
        {"0^(-1)", 0, 16},         {"ABS(10^308*10)", 0, 16},  {"10^308*10+1", 0, 16},
        {"1+10^308*10", 1, 16},    {kHugeNumber.c_str(), 0, 16},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(eval.Evaluate(c.text, true, false), c.value, 1e-12) << c.text;
        EXPECT_EQ(eval.Error(), c.error) << c.text;
    }
}

TEST_F(Evaluator, DeepNestingEndsWithACodeNotACrash)
{
    // Five thousand levels of brackets end with code 16 instead of exhausting the stack, while one
    // hundred still evaluate to 1.
    const QString deep = QString(5000, u'(') + "1" + QString(5000, u')');
    eval.Evaluate(deep, true, false);
    EXPECT_EQ(eval.Error(), 16);
    const QString shallow = QString(100, u'(') + "1" + QString(100, u')');
    EXPECT_DOUBLE_EQ(eval.Evaluate(shallow, true, false), 1);
    EXPECT_EQ(eval.Error(), 0);
}

// One evaluator reading many texts in turn, as a computation alternates its formulas, gives for
// each what a fresh evaluator gives, on the first reading and on every later one.
TEST_F(Evaluator, TextsReadInTurnGiveWhatEachGivesAlone)
{
    // The table's rows and forty formulas that differ only in a constant, read in turn for three
    // rounds, each compared exactly with a new evaluator's reading.
    QStringList texts;
    for (const Case &c : kCases)
        texts << QString::fromLatin1(c.text);
    for (int i = 0; i < 40; ++i)
        texts << QString("GC(0)*%1+GS(0)").arg(i);
    for (int round = 0; round < 3; ++round) {
        for (const QString &text : texts) {
            clsEvaluator alone;
            const double expected = alone.Evaluate(text, true, false);
            EXPECT_EQ(eval.Evaluate(text, true, false), expected) << text.toStdString();
            EXPECT_EQ(eval.Error(), alone.Error()) << text.toStdString();
            EXPECT_EQ(eval.Expression(), alone.Expression()) << text.toStdString();
        }
    }
    // A text set after an Evaluate call is the one Result reads: GS(0)*2 = 3*2 = 6. Evaluate with
    // its own text still reads that text, giving 80.
    eval.Evaluate("GC(0)", true, false);
    eval.setExpression("GS(0)*2");
    EXPECT_EQ(eval.Result(), 6) << "a text set afterwards is the one read";
    EXPECT_EQ(eval.Evaluate("GC(0)", true, false), 80);
}
