// A number mask its host laid anew for the user (holdForEntry: a load written again for another unit)
// gives way whole to the first character typed or text pasted, wherever the caret was put after it,
// as an empty field takes them; a key the mask refuses leaves it held, a deletion edits the text
// shown. A text the host merely shows keeps the caret where it was put.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

struct HeldCase
{
    const char *name;
    QString mask, value;
    bool held;               // laid anew by the host, rather than only shown
    std::vector<Qt::Key> keys; // after the focus arrived, before the entry
    int clickX;              // >= 0: a click that far from the left edge, after the keys
    QString entered;
    bool paste;
    QString expected;
};

void PrintTo(const HeldCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeldMask : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldMask, TheFirstEntryIsTheWholeText)
{
    const HeldCase &c = GetParam();
    kxTestHost host(7);
    host.box->setMask(c.mask);
    host.box->setNumberMask(true);
    host.focusBox();
    host.box->setValue(c.value);
    if (c.held) {
        host.box->holdForEntry();
        EXPECT_EQ(host.box->SelText(), host.box->Text()) << "laid anew, it is selected";
    }
    for (Qt::Key k : c.keys)
        QTest::keyClick(host.text1(), k);
    if (c.clickX >= 0)
        QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(c.clickX, host.text1()->height() / 2));
    host.enter(c.entered, c.paste);
    EXPECT_EQ(host.box->Text(), c.expected);
}

const HeldCase kCases[] = {
    {"three places, a digit", "###", "000", true, {}, -1, "3", false, "3"},
    {"three places, a click before the digit", "###", "000", true, {}, 3, "3", false, "3"},
    {"three places, End", "###", "000", true, {Qt::Key_End}, -1, "3", false, "3"},
    {"three places, a refused comma", "###", "000", true, {}, 3, ",5", false, "5"},
    {"three places, a refused letter", "###", "000", true, {Qt::Key_Right}, -1, "x3", false, "3"},
    {"time, Home", "#.##.##.#", "006000", true, {Qt::Key_Home}, -1, "3", false, "3"},
    {"time, a click, three digits", "#.##.##.#", "006000", true, {}, 3, "130", false, "1.30"},
    {"one decimal, the comma", "###.#", "6000", true, {Qt::Key_Right}, -1, ",5", false, "000.5"},
    {"one decimal, a click, a paste", "###.#", "6000", true, {}, 20, "12,5", true, "012.5"},
    {"two decimals, End, a paste", "###.##", "06000", true, {Qt::Key_End}, -1, "80,5", true, "080.50"},
    {"two decimals, a refused paste", "###.##", "06000", true, {}, 3, "8x", true, "060.00"},
    {"a deletion edits the text shown", "###", "000", true, {Qt::Key_End, Qt::Key_Backspace}, -1, "3", false, "003"},
    {"a deleted zero the layout puts back edits the text shown", "###.##", "09000", true,
     {Qt::Key_Home, Qt::Key_Delete}, -1, "7", false, "790.00"},
    {"a load only shown keeps the caret", "###.##", "06000", false, {Qt::Key_Home}, -1, "3", false, "360.00"},
};

INSTANTIATE_TEST_SUITE_P(kxTBox, HeldMask, ::testing::ValuesIn(kCases));

// The held text is given way to once: the keys after the first go on from it.
TEST(kxTBoxHeldMask, OnlyTheFirstEntryReplaces)
{
    kxTestHost host(7);
    host.box->setMask(QStringLiteral("###.##"));
    host.box->setNumberMask(true);
    host.focusBox();
    host.box->setValue(QStringLiteral("06000"));
    host.box->holdForEntry();
    QTest::keyClicks(host.text1(), QStringLiteral("8"));
    QTest::keyClick(host.text1(), Qt::Key_Home);
    QTest::keyClicks(host.text1(), QStringLiteral("5"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("58"));
    EXPECT_EQ(host.box->Value(), QStringLiteral("58"));
}

} // namespace
