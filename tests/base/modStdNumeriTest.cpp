// A number read back from what a field's value gives: the locale's separators or plain digits,
// and 0 for an empty text or one that reads as no number, so a window never stores garbage.
#include "base/modStd.h"

#include <gtest/gtest.h>

TEST(modStdNumeri, NumeroDaTestoReadsAFieldsValue)
{
    const struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"", 0}, {"   ", 0}, {"12", 12}, {"012000", 12000}, {"12,5", 12.5}, {"-7", -7}, {"abc", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(modStd::NumeroDaTesto(c.text), c.value) << c.text;
    EXPECT_EQ(modStd::NumeroDaTesto(modStd::NumeroInLocale(1234.25)), 1234.25) << "what the windows write reads back";
}
