// The number rules the pages repeat: the digit masks match the run-time Format over the whole
// 16-bit range, the hours form and the load rounding as the computation has them.
#include "output/modHTMLInterno.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

#include <gtest/gtest.h>

using namespace modHTML::interno;

// The second value of each pair is the count of zeros in the mask, and cifre must equal Format for
// every qint16 value.
TEST(HtmlNumbers, DigitMasksMatchFormat)
{
    const std::pair<const char *, int> masks[] = {{"000", 3}, {"##", 0}, {"#0", 1}, {"00", 2}};
    for (const auto &[mask, zeros] : masks)
        for (int n = -32768; n <= 32767; ++n)
            ASSERT_EQ(cifre(n, zeros), runtime::Format(double(n), QString::fromLatin1(mask))) << mask << " " << n;
}

TEST(HtmlNumbers, HoursMinutesSeconds)
{
    // formatoOre takes minutes and gives h:mm:ss rounded to whole seconds: 0.995 minutes is 59.7 s
    // and shows 0:01:00, and 59.999 minutes is 3599.94 s and shows 1:00:00.
    const std::pair<double, const char *> cases[] = {
        {0, "0:00:00"}, {0.5, "0:00:30"}, {125.25, "2:05:15"}, {90.5, "1:30:30"}, {12, "0:12:00"}, {0.995, "0:01:00"}, {59.999, "1:00:00"},
    };
    for (const auto &[minutes, text] : cases)
        EXPECT_EQ(formatoOre(minutes).toStdString(), text) << minutes;
    // A value beyond the hours' range throws RuntimeError, the same total that makes a page fail.
    EXPECT_THROW(formatoOre(1e12), runtime::RuntimeError);
}

TEST(HtmlNumbers, LoadRounding)
{
    struct Case
    {
        double value, sign, step, result, stepAfter;
    };
    // With step 2.5, 47.3 rounds to 47.5, while 7.3 rounds to the unit 7 because it is below 10; a
    // step of 0 acts as 2.5, so 12 becomes 12.5.
    const Case cases[] = {
        {47.3, 1, 2.5, 47.5, 2.5}, {7.3, 1, 2.5, 7, 2.5},   {12, 1, 0, 12.5, 2.5},
        {7.34, -1, 2.5, 7.3, 2.5}, {0.5, 1, 0.5, 0.5, 0.5}, {0.2, 1, 0.5, 0, 0.5},
    };
    for (const Case &c : cases) {
        double step = c.step;
        EXPECT_DOUBLE_EQ(arrotondaCarico(c.value, c.sign, step), c.result) << c.value;
        // The step is passed by reference, and a step of 0 comes back as 2.5.
        EXPECT_EQ(step, c.stepAfter) << c.value;
    }
}

TEST(HtmlNumbers, Pace)
{
    EXPECT_EQ(testoPasso(4), "4'00''");
    // 60/18 is 3.333 minutes, or 3 minutes and 20 seconds.
    EXPECT_EQ(testoPasso(60 / 18.0), "3'20''");
    EXPECT_EQ(testoPasso(4.5), "4'30''");
    EXPECT_EQ(testoPasso(12), "12'00''");
}

TEST(HtmlNumbers, CutsNeverSplitACharacter)
{
    // Cutting at 5 UTF-16 units would end between the two units of the emoji, so primi keeps the
    // first four letters only; a limit of 0 gives an empty string.
    const QString smile = QString::fromUtf8("abcd\xF0\x9F\x98\x80z"); // a character of two UTF-16 units
    EXPECT_EQ(primi(smile, 5), "abcd");
    EXPECT_EQ(primi(smile, 6), QString::fromUtf8("abcd\xF0\x9F\x98\x80"));
    EXPECT_EQ(primi(QStringLiteral("è"), 5), "è");
    EXPECT_EQ(primi(QStringLiteral("abc"), 0), "");
}
