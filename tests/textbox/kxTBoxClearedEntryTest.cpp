// What a user enters into a cleared field (one blank that shows nothing, or the zero a number field
// shows for a cleared or zero value) is the whole text, however the caret got there: the focus
// alone, a click in the focused field left or right of the blank or zero, the arrows, Home or End;
// typed or pasted; in every kind that can hold them. A field with real text, or a blank or zero the
// user typed, keeps the caret where it was put.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

enum class Reach { Focus, ClickGivingFocus, ClickInFocused, Key };

struct EntryCase {
    const char *name;
    int kind;
    QString mask;     // empty: the kind's own
    int maxLength;    // -1: as the kind sets it
    QString shown;    // written through Value; null: typed by the user into an empty field
    Reach reach;
    int clickX;       // pixels from the left edge, for the clicks
    Qt::Key key;      // for Reach::Key
    QString typed;
    bool paste;       // the text comes from the clipboard with Ctrl+V
    QString expectText;
    QString ownEntry = QStringLiteral(" "); // shown null: what the user typed into the empty field
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

QPoint at(kxTestHost &host, int x)
{
    return QPoint(x, host.text1()->height() / 2);
}

void reach(kxTestHost &host, const EntryCase &c)
{
    switch (c.reach) {
    case Reach::Focus:
        host.focusBox();
        break;
    case Reach::ClickGivingFocus:
        QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, c.clickX));
        break;
    case Reach::ClickInFocused:
        host.focusBox();
        QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, c.clickX));
        break;
    case Reach::Key:
        host.focusBox();
        QTest::keyClick(host.text1(), c.key);
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.text1()->hasFocus(); }));
}

class ClearedEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ClearedEntry, TheTextEnteredIsTheWholeText)
{
    const EntryCase &c = GetParam();
    kxTestHost host(c.kind);
    if (!c.mask.isEmpty())
        host.box->setMask(c.mask);
    if (c.maxLength >= 0)
        host.box->setMaxLength(qint16(c.maxLength));
    if (c.shown.isNull()) { // the user's own blank
        host.prepare(QString(), -1, 0);
        host.focusBox();
        QTest::keyClicks(host.text1(), c.ownEntry);
    } else {
        host.prepare(c.shown, -1, 0);
    }
    reach(host, c);
    host.enter(c.typed, c.paste);
    EXPECT_EQ(host.box->Text(), c.expectText);
    EXPECT_TRUE(host.box->Dirty());
}

const EntryCase kEntryCases[] = {
    // How the caret got beside the blank of a cleared name field (limit 50).
    {"FocusAlone", 0, {}, 50, " ", Reach::Focus, 0, {}, "Verdi Anna", false, "Verdi Anna"},
    {"ClickGivingTheFocus", 0, {}, 50, " ", Reach::ClickGivingFocus, 140, {}, "Verdi Anna", false, "Verdi Anna"},
    {"ClickRightOfTheBlank", 0, {}, 50, " ", Reach::ClickInFocused, 140, {}, "Verdi Anna", false, "Verdi Anna"},
    {"ClickLeftOfTheBlank", 0, {}, 50, " ", Reach::ClickInFocused, 1, {}, "Verdi Anna", false, "Verdi Anna"},
    {"End", 0, {}, 50, " ", Reach::Key, 0, Qt::Key_End, "Verdi Anna", false, "Verdi Anna"},
    {"Home", 0, {}, 50, " ", Reach::Key, 0, Qt::Key_Home, "Verdi Anna", false, "Verdi Anna"},
    {"Right", 0, {}, 50, " ", Reach::Key, 0, Qt::Key_Right, "Verdi Anna", false, "Verdi Anna"},
    {"Left", 0, {}, 50, " ", Reach::Key, 0, Qt::Key_Left, "Verdi Anna", false, "Verdi Anna"},
    // The blank takes none of the places of a short field.
    {"CodeOfFivePlaces", 0, {}, 5, " ", Reach::ClickInFocused, 140, {}, "00001", false, "00001"},
    {"SexOfOnePlace", 0, {}, 1, " ", Reach::Key, 0, Qt::Key_End, "F", false, "F"},
    // Pasted beside the blank, cut to the limit as into an empty field.
    {"PastedAfterTheBlank", 0, {}, 50, " ", Reach::ClickInFocused, 140, {}, "Verdi Anna", true, "Verdi Anna"},
    {"PastedBeforeTheBlank", 0, {}, 50, " ", Reach::Key, 0, Qt::Key_Home, "Verdi Anna", true, "Verdi Anna"},
    {"PastedCodeTooLong", 0, {}, 5, " ", Reach::Key, 0, Qt::Key_End, "000012", true, "00001"},
    // A masked field shows the blank too (date and time fields clear to nothing).
    {"MaskedLoad", 7, "###.##", -1, " ", Reach::ClickInFocused, 140, {}, "08000", false, "080.00"},
    {"MaskedLoadWithHome", 7, "###.##", -1, " ", Reach::Key, 0, Qt::Key_Home, "08000", false, "080.00"},
    // Real text, and a blank the user typed, keep the caret placement.
    {"NameClickedAtItsEnd", 0, {}, 50, "Rossi", Reach::ClickInFocused, 140, {}, " Anna", false, "Rossi Anna"},
    {"NameWithEnd", 0, {}, 50, "Rossi", Reach::Key, 0, Qt::Key_End, " Anna", false, "Rossi Anna"},
    {"TwoBlanksAreText", 0, {}, 50, "  ", Reach::Key, 0, Qt::Key_End, "x", false, "  x"},
    {"TheUsersOwnBlank", 0, {}, 50, QString(), Reach::Key, 0, Qt::Key_End, "x", false, " x"},
    // The zero of a weight (three decimals) and of a load (a whole number) cleared or given as zero:
    // the first digit, sign or separator takes its place wherever the caret stands.
    {"WeightClickedBeforeItsZero", 2, {}, -1, "0", Reach::ClickInFocused, 1, {}, "58,5", false, "58,500"},
    {"WeightClickedAfterItsZero", 2, {}, -1, "0", Reach::ClickInFocused, 140, {}, "58,5", false, "58,500"},
    {"WeightClickGivingTheFocus", 2, {}, -1, "0", Reach::ClickGivingFocus, 1, {}, "58,5", false, "58,500"},
    {"WeightClearedWithABlank", 2, {}, -1, " ", Reach::ClickInFocused, 1, {}, "58,5", false, "58,500"},
    {"WeightGivenAsZeroText", 2, {}, -1, "0,000", Reach::Key, 0, Qt::Key_Home, "58,5", false, "58,500"},
    {"WeightWithHome", 2, {}, -1, "0", Reach::Key, 0, Qt::Key_Home, "58,5", false, "58,500"},
    {"WeightWithEnd", 2, {}, -1, "0", Reach::Key, 0, Qt::Key_End, "58,5", false, "58,500"},
    {"WeightWithLeft", 2, {}, -1, "0", Reach::Key, 0, Qt::Key_Left, "58,5", false, "58,500"},
    {"WeightWithRight", 2, {}, -1, "0", Reach::Key, 0, Qt::Key_Right, "58,5", false, "58,500"},
    {"LoadClickedBeforeItsZero", 4, "#,##0", 12, "0", Reach::ClickInFocused, 1, {}, "3000", false, "3.000"},
    {"LoadWithEnd", 4, "#,##0", 12, "0", Reach::Key, 0, Qt::Key_End, "3000", false, "3.000"},
    {"CurrencySignFirst", 1, {}, -1, "0", Reach::Key, 0, Qt::Key_Home, "-12,5", false, "-12,50"},
    {"CurrencySeparatorFirst", 1, {}, -1, "0", Reach::Key, 0, Qt::Key_Home, ",5", false, "0,50"},
    {"WeightPastedAtItsStart", 2, {}, -1, "0", Reach::Key, 0, Qt::Key_Home, "72,5", true, "72,500"},
    {"WeightPastedAfterItsZero", 2, {}, -1, "0", Reach::ClickInFocused, 140, {}, "5800", true, "5.800,000"},
    // A value, and a zero the user typed, keep the caret placement.
    {"WeightShowingAValue", 2, {}, -1, "12", Reach::Key, 0, Qt::Key_Home, "5", false, "512,000"},
    {"TheUsersOwnZero", 2, {}, -1, QString(), Reach::Key, 0, Qt::Key_Home, "5", false, "50,000", "0"},
};

INSTANTIATE_TEST_SUITE_P(TextBox, ClearedEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The blank stays while nothing is entered: focus, clicks and a refused key leave it as it was
// written, so an untouched field reads as before.
TEST(ClearedEntryTextBox, NothingEnteredKeepsTheBlank)
{
    const struct { const char *name; int kind; QString mask; QString typed; } cases[] = {
        {"focus and click only", 0, {}, {}},
        {"a literal a masked field refuses", 7, QStringLiteral("###.##"), QStringLiteral(".")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        if (!c.mask.isEmpty())
            host.box->setMask(c.mask);
        host.prepare(QStringLiteral(" "), -1, 0);
        host.focusBox();
        QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, 140));
        QTest::keyClicks(host.text1(), c.typed);
        EXPECT_EQ(host.box->Value(), QStringLiteral(" "));
        EXPECT_FALSE(host.box->Dirty());
    }
}

} // namespace

namespace {

// Ctrl+Z, or deleting back to it, brings the cleared blank or zero back: it is cleared again, and what
// is typed after a click takes its place as before.
TEST(ClearedEntryTextBox, WhatBringsTheClearedTextBackClearsTheFieldAgain)
{
    const struct {
        const char *name;
        int kind;
        QString shown, first;
        Qt::Key back;
        int clickX;
        QString typed, expectBack, expectText;
    } cases[] = {
        {"a name typed and undone", 0, " ", "Rossi", Qt::Key_Z, 140, "Verdi Anna", " ", "Verdi Anna"},
        {"a name typed and undone, clicked before the blank", 0, " ", "Rossi", Qt::Key_Z, 1, "Verdi Anna", " ",
         "Verdi Anna"},
        {"a weight typed and deleted", 2, "0", "5", Qt::Key_Delete, 1, "58,5", "0,000", "58,500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        if (c.kind == 0)
            host.box->setMaxLength(50);
        host.prepare(c.shown, -1, 0);
        host.focusBox();
        QTest::keyClicks(host.text1(), c.first);
        ASSERT_EQ(host.box->Text().contains(c.first), true);
        if (c.back == Qt::Key_Z) {
            QTest::keyClick(host.text1(), Qt::Key_Z, Qt::ControlModifier);
        } else {
            QTest::keyClick(host.text1(), Qt::Key_End);
            QTest::keyClick(host.text1(), Qt::Key_Home);
            QTest::keyClick(host.text1(), Qt::Key_Delete);
        }
        ASSERT_EQ(host.box->Text(), c.expectBack);
        QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, c.clickX));
        QTest::keyClicks(host.text1(), c.typed);
        EXPECT_EQ(host.box->Text(), c.expectText);
    }
}

} // namespace
