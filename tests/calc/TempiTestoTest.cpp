// Load rounding and the time texts of the workout computation: recoveries and paces read as
// seconds, durations and paces written with whole seconds carried into the next place.
#include "QStringPrinter.h"
#include "calc/ArrotondaCarico.h"
#include "calc/TempiTesto.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

using namespace modKorlib;

TEST(ArrotondaCarico, RoundsToTheStepOrToTenths)
{
    struct Case
    {
        double valore, segno, passo, atteso, passoDopo;
    };
    const Case cases[] = {
        {47.3, 1, 2.5, 47.5, 2.5},  // to the step
        {7.3, 1, 2.5, 7, 2.5},      // a step above 1 gives whole units below 10
        {12, 1, 0, 12.5, 2.5},      // no step: 2.5, written back
        {7.34, -1, 2.5, 7.3, 2.5},  // a negative sign: tenths
        {0, 0, 5, 0, 5},            // a zero sign rounds to the step
        {9.6, 2, 0.5, 9.5, 0.5},    // a step of 1 or less applies below 10 too
        {203, 2, 5, 205, 5},
        {-7.3, 1, 2.5, -7, 2.5},
    };
    for (const Case &c : cases) {
        double passo = c.passo;
        EXPECT_DOUBLE_EQ(ArrotondaCarico(c.valore, c.segno, passo), c.atteso) << c.valore << " " << c.segno;
        EXPECT_EQ(passo, c.passoDopo);
    }
}

TEST(ArrotondaCarico, ATextBecomesItsNumberInTheCallersValue)
{
    double passo = 2.5;
    QVariant testo(QStringLiteral("47.3 kg"));
    EXPECT_DOUBLE_EQ(ArrotondaCarico(testo, 1, passo), 47.5);
    EXPECT_EQ(testo.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(testo.toDouble(), 47.3);
    for (const QString &vuoto : {QString(), QStringLiteral("abc")}) {
        QVariant v(vuoto);
        EXPECT_EQ(ArrotondaCarico(v, 1, passo), 0);
        EXPECT_EQ(v.toDouble(), 0);
    }
    QVariant numero(12.0);
    EXPECT_DOUBLE_EQ(ArrotondaCarico(numero, 1, passo), 12.5);
}

TEST(SecondiDaTesto, ReadsMinutesAndSeconds)
{
    const std::pair<QString, double> cases[] = {
        {"1.30", 90},
        {"1`30", 90},          // a typed apostrophe is stored as a backquote
        {"1.30``", 90},        // trailing backquotes dropped
        {"1`30``", 90},
        {"12.34", 754},
        {"1.30 minuti", 90},   // other characters dropped
        {"", 0},
        {"1.5", 65},           // seconds as written
        {"1.05", 65},
        {"2.75", 195},
        {"0.45", 45},
        {"4.30", 270},
        {"5", 30},             // no point: a digit is tenths of a minute, as it always read
        {"1.30.5", 90},        // seconds of 30.5 halve to the even 30
    };
    for (const auto &[text, secondi] : cases)
        EXPECT_DOUBLE_EQ(SecondiDaTesto(text), secondi) << qPrintable(text);
}

TEST(FormatoOre, WritesHoursMinutesAndSecondsCarryingWholeMinutes)
{
    const std::pair<double, QString> cases[] = {
        {0, "0:00:00"},
        {0.5, "0:00:30"},
        {125.25, "2:05:15"},
        {90.5, "1:30:30"},
        {22.5, "0:22:30"},
        {12, "0:12:00"},
        {0.995, "0:01:00"},     // 59.7 seconds round to the next minute, never 60
        {59.995, "1:00:00"},    // and carry on into the hour
        {0.125 / 60, "0:00:00"}, // 0.125 s
        {2400000, "40000:00:00"}, // more hours than a 16-bit count of 60 × hours holds
    };
    for (const auto &[minuti, testo] : cases)
        EXPECT_EQ(FormatoOre(minuti), testo) << minuti;
}

TEST(TestoPasso, WritesMinutesAndSecondsPerKilometre)
{
    EXPECT_EQ(TestoPasso(60.0 / 18), "3'20'' km");
    EXPECT_EQ(TestoPasso(12), "12'00'' km");
    EXPECT_EQ(TestoPasso(60.0 / 13.3), "4'31'' km");
    EXPECT_EQ(TestoPasso(3.999), "4'00'' km") << "59.94 seconds carry into the minute";
}

TEST(TempoInSecondi, ReadsHoursOfAnyLengthAndRefusesWhatIsNoTime)
{
    const std::pair<QString, double> cases[] = {
        {"1:02:03", 3723},
        {"0:03:36", 216},
        {"10:00:01", 36001},     // two-digit hours, not the first digit only
        {"123:04:05", 443045},
        {"0:21:", 1260},         // a time whose seconds were cut off
        {"0:00:00", 0},
        {"", 0},
        {"1000,0", 0},           // a metre load shown as a number
        {"1:02:03:4", 0},        // tenths still on: not this reader's form
        {"1:02", 0},
    };
    for (const auto &[text, secondi] : cases)
        EXPECT_DOUBLE_EQ(TempoInSecondi(text), secondi) << qPrintable(text);
}

TEST(SecondiInTempo, WritesHoursMinutesSecondsAndAZeroTenthReadBackWhole)
{
    const std::pair<double, QString> cases[] = {
        {3725, "1:02:05:0"},
        {3722, "1:02:02:0"},
        {0, "0:00:00:0"},
        {59.5, "0:01:00:0"},     // half to even is 60: carried into the minute
        {58.5, "0:00:58:0"},
        {3599.6, "1:00:00:0"},   // and on into the hour
        {36000, "10:00:00:0"},
        {442845, "123:00:45:0"},
    };
    for (const auto &[secondi, testo] : cases) {
        EXPECT_EQ(SecondiInTempo(secondi), testo) << secondi;
        // The runner reads its own texts back once the tenth is dropped.
        EXPECT_DOUBLE_EQ(TempoInSecondi(testo.chopped(2)), runtime::RoundHalfEven(secondi)) << secondi;
    }
}
