// The mouse entering a field: a click that gives the focus selects what the focus selects, so that
// what the user types replaces the shown text; a click in a field that has the focus places the
// caret; a drag selects what it covers.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

// One row of the click-then-type cases: kind goes to kxTestHost, mask and maxLength are applied
// only when set (non-empty, not negative), and expectText is the field's Text after typing.
struct ClickCase {
    const char *name;
    int kind;
    QString mask;   // empty: the kind's own
    int maxLength;  // -1: as the kind sets it
    QString shown;  // written through Value
    int clickX;     // pixels from the left edge of the field
    QString typed;
    QString expectText;
};

// GoogleTest calls this to print a failing parameter, so a failure shows the case's name rather
// than the struct's bytes.
void PrintTo(const ClickCase &c, std::ostream *os)
{
    *os << c.name;
}

// Mask and limit are set before prepare, so the value shown is written under the mask and limit
// the case asks for.
void setUp(kxTestHost &host, const ClickCase &c)
{
    if (!c.mask.isEmpty())
        host.box->setMask(c.mask);
    if (c.maxLength >= 0)
        host.box->setMaxLength(qint16(c.maxLength));
    host.prepare(c.shown, -1, 0);
}

// The point is at half the height of text1, so only x, counted from the left edge, changes between
// cases.
QPoint at(kxTestHost &host, int x)
{
    return QPoint(x, host.text1()->height() / 2);
}

class ClickThenType : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickThenType, TheClickThatGivesTheFocusSelectsTheText)
{
    const ClickCase &c = GetParam();
    kxTestHost host(c.kind);
    setUp(host, c);
    // The focus must start elsewhere, or the click would not be the one that gives the focus.
    ASSERT_TRUE(host.other->hasFocus());
    QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, c.clickX));
    // Waits until the click has given text1 the focus, so the typing below reaches a field that
    // has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.text1()->hasFocus(); }));
    QTest::keyClicks(host.text1(), c.typed);
    // For WeightShowingZero, the whole "0" is selected, so "58,5" replaces it and the kind shows
    // three decimals: "58,500". The same holds when the click lands right of the text, at x 140.
    EXPECT_EQ(host.box->Text(), c.expectText);
}

const ClickCase kClickCases[] = {
    {"WeightShowingZero", 2, {}, -1, "0", 4, "58,5", "58,500"},
    {"WeightClickedRightOfTheText", 2, {}, -1, "0", 140, "58,5", "58,500"},
    {"IntegerShowingZero", 4, {}, -1, "0", 4, "12", "12"},
    {"CurrencyShowingAValue", 1, {}, -1, "12,5", 100, "7", "7,00"},
    {"BlankSexField", 0, {}, 1, " ", 40, "F", "F"},
    {"EmptyName", 0, {}, 50, "", 60, "Verdi Anna", "Verdi Anna"},
    {"BlankName", 0, {}, 50, " ", 2, "Verdi Anna", "Verdi Anna"},
    {"NameClickedInTheMiddle", 0, {}, 50, "Rossi Mario", 30, "Verdi Anna", "Verdi Anna"},
    {"Date", 5, {}, -1, "01/02/2000", 30, "03041999", "03/04/1999"},
    {"EmptyDate", 5, {}, -1, "", 30, "03041999", "03/04/1999"},
    {"Time", 6, {}, -1, "10.30", 30, "1145", "11.45"},
    {"MaskedLoad", 7, "###.##", -1, "01200", 3, "08000", "080.00"},
    {"EmptyMaskedLoad", 7, "###.##", -1, "", 3, "12", "12"},
};

// The generator names each instance after its case, for example
// MouseEntry/ClickThenType.WeightShowingZero.
INSTANTIATE_TEST_SUITE_P(MouseEntry, ClickThenType, ::testing::ValuesIn(kClickCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MouseEntry, AClickInTheFocusedFieldPlacesTheCaret)
{
    kxTestHost host(0);
    host.box->setMaxLength(50);
    host.prepare(QStringLiteral("Rossi"), -1, 0);
    host.focusBox();
    // Giving the focus selected all five letters of "Rossi".
    ASSERT_EQ(host.box->SelLength(), 5);
    // With the focus already there, a click right of the text drops the selection, so " Anna" is
    // added after "Rossi" instead of replacing it.
    QTest::mouseClick(host.text1(), Qt::LeftButton, Qt::NoModifier, at(host, 140));
    EXPECT_EQ(host.box->SelLength(), 0);
    QTest::keyClicks(host.text1(), QStringLiteral(" Anna"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("Rossi Anna"));
}

TEST(MouseEntry, ADragThatGivesTheFocusSelectsWhatItCovers)
{
    kxTestHost host(0);
    host.box->setMaxLength(50);
    host.prepare(QStringLiteral("Rossi Mario Bianchi"), -1, 0);
    QLineEdit *edit = host.text1();
    const QPoint from = at(host, 3);
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // The drag ends 4 pixels past the width of "Rossi", so it covers the first word and less than
    // the whole text.
    const QPoint to = QPoint(edit->fontMetrics().horizontalAdvance(QStringLiteral("Rossi")) + 4, from.y());
    // The move carries the left button in its button state, as a drag does while the button is
    // held.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), edit->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, to);
    // The selection starts at 0 and covers some of the 19 characters of "Rossi Mario Bianchi", but
    // not all of them.
    EXPECT_GT(host.box->SelLength(), 0);
    EXPECT_LT(host.box->SelLength(), 19);
    EXPECT_EQ(host.box->SelStart(), 0);
}

} // namespace
