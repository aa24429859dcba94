// Random texts of the evaluator's own alphabet never crash, hang or raise: each ends with a code.
// A short round runs with the suite; LUMARO_FUZZ_ITERATIONS sets the long round's count.
#include "calc/clsEvaluator.h"
#include "calc/modKorlib.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <random>

namespace {

int iterations(int fallback)
{
    const QByteArray value = qgetenv("LUMARO_FUZZ_ITERATIONS");
    bool ok = false;
    const int count = value.toInt(&ok);
    return ok && count > 0 ? count : fallback;
}

// Texts mixing digits, operators, brackets, separators and pieces of the names the evaluator knows.
QString randomFormula(std::mt19937 &rng)
{
    static const char *const pieces[] = {
        "0", "1", "2", "9", ",", ".", "+", "-", "*", "/", "^", "(", ")", " ", "X", "e",
        "GC(0)", "GR(0)", "GS(0)", "GT(0)", "GQ(0)", "GI(0)", "PI(", "SQR(", "LOG(", "EXP(", "HTAN(",
        "ARCSIN(", "COTAN(", "RND(", "TIMER(", "INT(", "10^308", "99999999", "ABS", "gc", "((", "))",
    };
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)) - 1);
    QString text;
    for (int n = length(rng); n > 0; --n)
        text += QString::fromLatin1(pieces[pick(rng)]);
    return text;
}

} // namespace

TEST(EvaluatorFuzz, RandomTextsAlwaysEndWithAKnownCode)
{
    modKorlib::GC = 80;
    modKorlib::GR = 10;
    modKorlib::GS = 3;
    modKorlib::GT = 90;
    modKorlib::GQ = 2400;
    modKorlib::GI = 100;
    std::mt19937 rng(20240309);
    clsEvaluator eval;
    eval.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(12, 0)); });
    const int count = iterations(100000);
    for (int i = 0; i < count; ++i) {
        const QString text = randomFormula(rng);
        const double value = eval.Evaluate(text, true, false);
        const int code = eval.Error();
        ASSERT_TRUE(code == 0 || code == 2 || code == 4 || code == 8 || code == 16) << text.toStdString() << " " << code;
        ASSERT_FALSE(std::isnan(value) || std::isinf(value)) << text.toStdString();
        ASSERT_EQ(eval.Assigned(), code == 0);
    }
}
