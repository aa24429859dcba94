// Load display helpers: separators, values without thousands points, digits laid into masks and
// loads shown by their unit's mask.
#include "data/modStdLoad.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(LoadHelpers, StripSeparatorsAndRemoveDots)
{
    EXPECT_EQ(modStd::StripSeparators("1.234,5:6"), "123456");
    EXPECT_EQ(modStd::StripSeparators("###.##"), "#####");
    EXPECT_EQ(modStd::StripSeparators(""), "");
    EXPECT_EQ(modStd::RemoveDots("1.2,3.4"), "12,34");
}

TEST(LoadHelpers, ValNoDotsReadsTheNumberWithoutThousandsPoints)
{
    const struct { const char *text; double value; } cases[] = {
        {"1.234", 1234}, {"0,75", 0}, {"012.50", 1250}, {"", 0}, {" - 1.000", -1000}, {"abc", 0},
        {"000000", 0},   {"1.234.567", 1234567},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(modStd::ValNoDots(c.text), c.value) << c.text;
}

TEST(LoadHelpers, FormatByMaskPadsToTheMasksDigitCount)
{
    const struct { const char *digits, *mask, *text, *digitsAfter; } cases[] = {
        {"12345", "###.##", "123.45", "12345"},
        {"5", "###", "005", "005"},
        // Padded to the whole mask, not just three zeros: "5" with "#####" shows all five places.
        {"5", "#####", "00005", "00005"},
        {"001250", "###.##", "012.50", "01250"},
        {"012345", "#.##.##.#", "0.12.34.5", "012345"},
        {"", "###.##", "000.00", "00000"},
    };
    for (const auto &c : cases) {
        QString digits = c.digits;
        EXPECT_EQ(modStd::FormatByMask(digits, c.mask), c.text) << c.digits << " " << c.mask;
        EXPECT_EQ(digits, c.digitsAfter) << c.digits << " " << c.mask;
    }
}

TEST(LoadHelpers, FormatByUMMaskShowsTheLoadByItsUnit)
{
    const struct { const char *load, *unit, *mask, *text; } cases[] = {
        {"012345", "T", "###.##", "0.12.34.5"},   {"012345", "tM", "#####", "0.12.34.5"},
        {"012345", "TEMPO", "##", "0.12.34.5"},   {"001250", "KG", "###.##", "012.50"},
        {"001250", "MT", "#####", "01250"},       {"001250", "UN", "##", "50"},
        // A short load reads as six digits: no digit is shown twice.
        {"5", "KG", "###.##", "000.05"},          {"12345", "T", "###.##", "0.12.34.5"},
        {"5", "UN", "###", "005"},                {"", "KG", "###.##", "000.00"},
        {"1250", "XX", "########", "00001250"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modStd::FormatByUMMask(c.load, c.unit, c.mask), c.text) << c.load << " " << c.unit << " " << c.mask;
}

// A load under a mask with one point is one number in the cell and in the row: the cell's digits are
// stored as three whole digits and two decimals and read back into the cell's places; a number the
// row cannot hold exactly is not stored. Time and whole masks, and "###.##", keep their digits.
TEST(LoadHelpers, CellAndStoredLoadAreOneNumber)
{
    const struct { const char *cell, *mask; std::optional<QString> stored; const char *shownAgain; } cases[] = {
        {"0805", "###.#", "08050", "0805"},   {"9999", "###.#", "99990", "9999"},
        {"0001", "###.#", "00010", "0001"},   {"3", "###.#", "00030", "0003"},
        {"08050", "###.##", "08050", "08050"}, {"80", "###.##", "80", "00080"},
        {"12500", "##.###", "01250", "12500"}, {"12345", "##.###", std::nullopt, ""},
        {"01234", "####.#", "12340", "01234"}, {"12345", "####.#", std::nullopt, ""},
        {"250", "#.##", "00250", "250"},      {"013050", "#.##.##.#", "013050", ""},
        {"045", "###", "045", ""},            {"", "###.#", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " under " + c.mask);
        EXPECT_EQ(modStd::CaricoDaCella(c.cell, c.mask), c.stored);
        if (c.stored && *c.shownAgain)
            EXPECT_EQ(modStd::CaricoNellaCella(*c.stored, c.mask), QString(c.shownAgain));
    }
    // A stored load finer than the cell, or larger, shows its first decimals and last whole digits.
    EXPECT_EQ(modStd::CaricoNellaCella("08055", "###.#"), "0805");
    EXPECT_EQ(modStd::CaricoNellaCella("080.55", "##.###"), "80550");
    EXPECT_EQ(modStd::CaricoNellaCella("01250", "#.##"), "250");
}
