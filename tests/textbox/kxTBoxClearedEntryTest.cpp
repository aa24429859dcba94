// What a user enters into a cleared field (one blank that shows nothing) is the whole text, however
// the caret got there: the focus alone, a click in the focused field left or right of the blank, the
// arrows, Home or End; typed or pasted; in every kind that can hold the blank. A field with real
// text, or a blank the user typed, keeps the caret where it was put.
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
        QTest::keyClick(host.text1(), Qt::Key_Space);
    } else {
        host.prepare(c.shown, -1, 0);
    }
    reach(host, c);
    if (c.paste) {
        QApplication::clipboard()->setText(c.typed);
        QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(host.text1(), c.typed);
    }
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
