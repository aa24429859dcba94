// The language's Trim: spaces at both ends go, tabs and other white space are content.
#include "runtime/Trim.h"

#include <gtest/gtest.h>

TEST(RuntimeTrim, SpacesOnly)
{
    const struct
    {
        const char *testo, *atteso;
    } cases[] = {
        {"  MT  ", "MT"}, {"", ""}, {"   ", ""}, {"\tMT\t", "\tMT\t"}, {" \t ", "\t"},
        {"a b", "a b"},   {"\nx ", "\nx"},      {" \u00a0x", "\u00a0x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runtime::Trim(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso)) << c.testo;
}
