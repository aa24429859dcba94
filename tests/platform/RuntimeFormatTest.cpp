// The Format operation with the Italian separators, the Str and printed forms, and dates.
#include "runtime/Dates.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace runtime;

TEST(RuntimeFormat, LaysNumbersIntoEveryMaskOfTheSystem)
{
    // Point groups thousands and comma marks decimals. Traced: 2.5 with "#,##0" gives "3" and
    // -2375.25 gives "-2.375,3", so halves go away from zero here. 999.995 carries into
    // "1.000,00". A result that rounds to zero drops its minus sign (-0.001 gives "0,00"). "00"
    // pads 5 to "05" but does not cut 123. "#.00" writes no leading zero. 1e20 is written in full
    // without an exponent.
    const struct { double x; const char *mask; const char *text; } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},   {0, "#,##0.00", "0,00"},        {-1234.5, "#,##0.00", "-1.234,50"},
        {0.005, "#,##0.00", "0,01"},        {-0.001, "#,##0.00", "0,00"},   {999.995, "#,##0.00", "1.000,00"},
        {0, "#,##0.000", "0,000"},          {12.3456, "#,##0.000", "12,346"}, {1234567.1, "#,##0.000", "1.234.567,100"},
        {0, "###0.00", "0,00"},             {1234.5, "###0.00", "1234,50"}, {-5, "###0.00", "-5,00"},
        {1234567, "#,##0", "1.234.567"},    {0, "#,##0", "0"},              {2.5, "#,##0", "3"},
        {-1234, "#,##0", "-1.234"},         {999.5, "#,##0", "1.000"},      {123, "#,##0", "123"},
        {50, "######0.0", "50,0"},          {1234567.25, "######0.0", "1234567,3"}, {0, "######0.0", "0,0"},
        {-0.04, "######0.0", "0,0"},        {-12.5, "######0.0", "-12,5"},
        {18, "#0.00", "18,00"},             {0, "#0.00", "0,00"},           {3.333, "#0.00", "3,33"},
        {3.7, "#0", "4"},                   {0, "#0", "0"},                 {-3.2, "#0", "-3"},
        {20, "00", "20"},                   {5, "00", "05"},                {0, "00", "00"},
        {123, "00", "123"},                 {19.999, "00", "20"},
        {7, "000", "007"},                  {0, "000", "000"},              {1234, "000", "1234"},
        {5, "00#", "005"},                  {0, "00#", "000"},              {1234, "00#", "1234"},
        {1000, "####0", "1000"},            {0, "####0", "0"},              {-7, "####0", "-7"},
        {12, "#####0", "12"},               {0, "#####0", "0"},
        {0.5, "#.00", ",50"},               {12.345, "#.00", "12,35"},      {0, "#.00", ",00"},
        {-0.5, "#.00", "-,50"},
        {1234.56, "###,##0.0", "1.234,6"},  {0, "###,##0.0", "0,0"},        {-2375.25, "###,##0.0", "-2.375,3"},
        {1234567.8, "###,##0.0", "1.234.567,8"}, {1e20, "#,##0", "100.000.000.000.000.000.000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " " << c.mask;
}

TEST(RuntimeFormat, KeepsLiteralsSectionsAndTheGeneralForm)
{
    // An empty mask gives the general form. Quoted text is copied and "%" multiplies by 100. The
    // second section writes negatives without their sign, and the third writes zero. Digits fill
    // around a literal "-", and "#" after the point is written only when needed.
    const struct { double x; const char *mask; const char *text; } cases[] = {
        {1.5, "", "1,5"},            {12.5, "0.0 \"kg\"", "12,5 kg"}, {0.25, "0%", "25%"},
        {-3, "0;(0)", "(3)"},        {0, "0;(0);\"zero\"", "zero"},   {1234, "00-00", "12-34"},
        {5, "0.0#", "5,0"},          {5.25, "0.0#", "5,25"},          {1.5, ".00", "1,50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " " << c.mask;
}

// The plain masks the computation writes with are laid directly; a mask with an empty second
// section takes the general road for the same number, so both must write the same text.
TEST(RuntimeFormat, PlainMasksWriteWhatTheGeneralRoadWrites)
{
    // Each plain mask is compared with itself plus an empty second section, over hand-picked edge
    // values and 2000 generated ones.
    const char *masks[] = {"0", "00", "#0", "#0.00", "######0.0", "0.", "000.000", "#0.0000000000"};
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.05, 0.005, 0.0049999, 9.995, 99.95,
                                  -0.04, -0.05, 59.5, 1e15, 123456789012345.6, 1e20, 1.7e308, 1e-300,
                                  5e-7, -999999.95, 4.35, 18.0, 7.25, 0.1 + 0.2};
    // A fixed seed and a fixed 64-bit step make the same values on every run, so a failure can be
    // repeated.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits of the state give 0 to 15, so the scale runs from 10^-6 to 10^9.
        const double scale = std::pow(10.0, int(state >> 60) - 6);
        // The top 53 bits times 2^-53 give a fraction in [0, 1); minus 0.3 it lies in [-0.3, 0.7),
        // so about three values in ten are negative.
        values.push_back((double(state >> 11) * 0x1.0p-53 - 0.3) * scale);
    }
    for (const char *mask : masks)
        for (double x : values)
            ASSERT_EQ(Format(x, mask), Format(x, QString(mask) + ";")) << mask << " " << x;
}

TEST(RuntimeFormat, LaysDatesAndTimes)
{
    const QDate christmas(2003, 12, 25);
    EXPECT_EQ(Format(christmas, "dd/mm/yyyy"), "25/12/2003");
    EXPECT_EQ(Format(christmas, "yyyy-mm-dd"), "2003-12-25");
    // Single letters drop leading zeros, and "yy" keeps the last two digits of the year.
    EXPECT_EQ(Format(QDate(2004, 1, 5), "d/m/yy"), "5/1/04");
    // After "hh", "mm" means minutes, not the month.
    EXPECT_EQ(Format(QTime(8, 5), "hh.mm"), "08.05");
    EXPECT_EQ(Format(QTime(23, 59, 7), "hh:mm:ss"), "23:59:07");
    // The zero date is day 0 of the serial count checked in CountsDaysFromTheZeroDate.
    EXPECT_EQ(Format(ZeroDate(), "dd/mm/yyyy"), "30/12/1899");
    // Upper-case day, month and year letters work like the lower-case ones.
    EXPECT_EQ(Format(QDateTime(christmas, QTime(14, 30)), "DD/MM/YYYY hh.mm"), "25/12/2003 14.30");
    EXPECT_EQ(Format(0.0, "dd/mm/yyyy"), "30/12/1899"); // a number with a date mask is a day count
    // IsDateMask tells a time mask from a numeric mask that carries a quoted literal.
    EXPECT_TRUE(IsDateMask("hh.mm"));
    EXPECT_FALSE(IsDateMask("#0 \"min\""));
}

TEST(RuntimeFormat, FormatsValuesOfAnyKind)
{
    // Texts that read as numbers or dates are formatted as such ("5" gives "005"), a text that
    // reads as neither comes back unchanged ("KG"), and a null value gives an empty text.
    const struct { QVariant value; const char *mask; const char *text; } cases[] = {
        {QVariant(QString("5")), "000", "005"},          {QVariant(QString("KG")), "00#", "KG"},
        {QVariant(QString("1.234,5")), "#,##0.00", "1.234,50"}, {QVariant(QString("25/12/2003")), "yyyy-mm-dd", "2003-12-25"},
        {QVariant(QString("2003-12-25")), "dd/mm/yyyy", "25/12/2003"}, {QVariant(QString("08.30")), "hh.mm", "08.30"},
        {QVariant(7), "000", "007"},                     {QVariant(1234.5), "#,##0.00", "1.234,50"},
        {QVariant(QDate(2003, 12, 25)), "dd/mm/yyyy", "25/12/2003"}, {QVariant(), "000", ""},
        // A text is read with its time of day, and a time field's own text keeps its value.
        {QVariant(QString("1/1/2000 1:01")), "hh.mm", "01.01"}, {QVariant(QString("16/03/2040 17:34")), "", "16/03/2040 17:34:00"},
        {QVariant(QString("2003-12-25 08:15")), "dd/mm/yyyy hh.mm", "25/12/2003 08.15"},
        {QVariant(QString("1.1")), "hh.mm", "01.01"},   {QVariant(QString("21.10")), "hh.mm", "21.10"},
        {QVariant(QString("21.10")), "hh:nn", "21:10"}, {QVariant(QString("25.12")), "hh.mm", "00.00"},
        {QVariant(QString("1.1.2000")), "dd/mm/yyyy", "01/01/2000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.mask), c.text) << c.value.toString().toStdString() << " " << c.mask;
}

TEST(RuntimeStr, WritesABlankBeforeNonNegativeValues)
{
    // Str always writes a point, and puts a blank before non-negative values, -0.0 included. It
    // switches to E notation with a two-digit exponent at 1e15, while 123456789012345 stays plain.
    // 0.00001 becomes 1E-05, while 0.0001 stays plain. 0.1 + 0.2 prints as 0.3.
    const struct { double x; const char *text; } cases[] = {
        {5, " 5"},   {-5, "-5"},   {1.5, " 1.5"},  {-0.25, "-0.25"}, {0, " 0"}, {-0.0, " 0"},
        {1e15, " 1E+15"}, {123456789012345, " 123456789012345"}, {0.1 + 0.2, " 0.3"},
        {0.0001, " 0.0001"}, {0.00001, " 1E-05"}, {-1.5e-7, "-1.5E-07"}, {1234567.891, " 1234567.891"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Str(c.x), c.text) << c.x;
    // 0.1f prints as 0.1, not as the longer double it widens to.
    EXPECT_EQ(Str(0.1f), " 0.1");
    EXPECT_EQ(Str(32767), " 32767");
    EXPECT_EQ(Str(qint64(-12)), "-12");
}

TEST(RuntimeStr, PrintedFormAndCStrUseTheLocaleSeparator)
{
    // PrintForm uses the locale comma, puts a blank before non-negative values and one after each
    // value, and CStr writes the comma with no blanks.
    EXPECT_EQ(PrintForm(1.5), " 1,5 ");
    EXPECT_EQ(PrintForm(-2), "-2 ");
    EXPECT_EQ(PrintForm(0), " 0 ");
    EXPECT_EQ(PrintForm(1234.25), " 1234,25 ");
    EXPECT_EQ(CStr(0.75), "0,75");
}

TEST(RuntimeDates, ReadsItalianDatesAndFallsBackToTheZeroDate)
{
    // Day comes before month. For two-digit years, "03" gives 2003 and "45" gives 1945. Points,
    // dashes and ISO order are accepted, and surrounding blanks and a trailing time are ignored.
    // Impossible dates, month-first text, a three-digit day and year 50 give the zero date, while
    // year 150 is kept.
    const struct { const char *text; QDate date; } cases[] = {
        {"25/12/2003", {2003, 12, 25}}, {"25-12-03", {2003, 12, 25}}, {"1/2/45", {1945, 2, 1}},
        {"01.02.2029", {2029, 2, 1}},   {"2003-12-25", {2003, 12, 25}}, {" 5/6/2010 ", {2010, 6, 5}},
        {"5/6/2010 10:30", {2010, 6, 5}},
        {"31/02/2003", ZeroDate()},     {"abc", ZeroDate()},          {"", ZeroDate()}, {"12/25/2003", ZeroDate()},
        {"1/2/0050", ZeroDate()},       {"1/2/0150", {150, 2, 1}},    {"123/2/2003", ZeroDate()},
        {"05/06/2010", {2010, 6, 5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToDate(c.text), c.date) << c.text;
    // A missing year still reads the day and the month.
    EXPECT_EQ(ToDate("25/12").month(), 12);
    EXPECT_TRUE(IsDate("25/12/2003"));
    EXPECT_FALSE(IsDate("abc"));
    EXPECT_EQ(ToTime("08.30"), QTime(8, 30));
    EXPECT_EQ(ToTime("23:59:58"), QTime(23, 59, 58));
    // An impossible time gives an invalid QTime, not a fallback value.
    EXPECT_FALSE(ToTime("25:00").isValid());
}

// Only a whole day/month/four-digit-year date counts; what IsDate reads into a year of its own
// choosing does not.
TEST(RuntimeDates, AFullDateHasItsFourDigitYear)
{
    // Traced: 29/02 is full in leap year 2024 but not in 2025. ISO and dash forms, a short or
    // five-digit year, a missing day and a trailing slash are not full.
    const struct { const char *text; bool full; } cases[] = {
        {"25/12/2003", true}, {" 5/6/2010 ", true}, {"29/02/2024", true}, {"29/02/2025", false},
        {"31/02/2026", false}, {"15/05/202", false}, {"15/05/2", false}, {"15/05", false},
        {"2003-12-25", false}, {"25-12-2003", false}, {"", false}, {"abc", false},
        {"1/2/0050", false}, {"123/2/2003", false}, {"1//2003", false}, {"1/2/2003/", false}, {"01/02/20030", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsFullDate(c.text), c.full) << c.text;
}

TEST(RuntimeDates, CountsDaysFromTheZeroDate)
{
    EXPECT_EQ(ZeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(DateText(ZeroDate()), "30/12/1899");
    // An invalid date is written as the zero date.
    EXPECT_EQ(DateText(QDate()), "30/12/1899");
    EXPECT_EQ(DateText(QDate(2003, 12, 25)), "25/12/2003");
    EXPECT_DOUBLE_EQ(DateToSerial(ZeroDate()), 0);
    EXPECT_DOUBLE_EQ(DateToSerial(QDate(2000, 1, 1)), 36526);
    // 1900-01-01 is two days after the zero date, so noon on it is 2 + 0.5 = 2.5, and likewise a
    // fraction of .25 below is six hours.
    EXPECT_DOUBLE_EQ(DateTimeToSerial(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    EXPECT_EQ(SerialToDateTime(36526.25), QDateTime(QDate(2000, 1, 1), QTime(6, 0)));
    // A serial far out of range gives an invalid date-time rather than a date.
    EXPECT_FALSE(SerialToDateTime(1e12).isValid());
}
