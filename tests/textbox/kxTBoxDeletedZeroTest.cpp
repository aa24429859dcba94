// A number the coach deletes down to the zero the field then shows is a cleared field: whatever way
// the value went (Backspace or Delete over the selection the focus made, select all and Delete, the
// digits selected and deleted, a cut, an empty or blank paste) and wherever the caret is put
// afterwards, the first digit, sign or comma typed takes the zero's place. With the caret put right
// after the comma of a cleared zero, a digit goes into the decimals.
#include "CaretClick.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

enum class Deletion { Backspace, Delete, SelectAllDelete, DigitsSelectedBackspace, Cut, EmptyPaste, BlankPaste };
enum class Then { Nothing, Home, End, Left, Right, ClickLeft, ClickRight };

// Deletes the whole value the focused field shows, with its text selected as the focus left it.
void deleteValue(kxTestHost &host, Deletion how)
{
    QLineEdit *t = host.text1();
    switch (how) {
    case Deletion::Backspace:
        QTest::keyClick(t, Qt::Key_Backspace);
        break;
    case Deletion::Delete:
        QTest::keyClick(t, Qt::Key_Delete);
        break;
    case Deletion::SelectAllDelete:
        QTest::keyClick(t, Qt::Key_End);
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Delete);
        break;
    case Deletion::DigitsSelectedBackspace: // "78,5" of "78,500": the zeros left are no value
        QTest::keyClick(t, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(t, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(t, Qt::Key_Backspace);
        break;
    case Deletion::Cut:
        QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier);
        break;
    case Deletion::EmptyPaste:
    case Deletion::BlankPaste:
        QApplication::clipboard()->setText(how == Deletion::EmptyPaste ? QString() : QStringLiteral("  "));
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

void putCaret(kxTestHost &host, Then then)
{
    QLineEdit *t = host.text1();
    const int y = t->height() / 2;
    switch (then) {
    case Then::Nothing: break;
    case Then::Home: QTest::keyClick(t, Qt::Key_Home); break;
    case Then::End: QTest::keyClick(t, Qt::Key_End); break;
    case Then::Left: QTest::keyClick(t, Qt::Key_Left); break;
    case Then::Right: QTest::keyClick(t, Qt::Key_Right); break;
    case Then::ClickLeft: QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(3, y)); break;
    case Then::ClickRight: QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(t->width() - 3, y)); break;
    }
}

struct DeletedCase {
    const char *name;
    int kind;
    QString shown;
    Deletion how;
    Then then;
    QString typed;
    QString expectText;
};

void PrintTo(const DeletedCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeletedToZero : public ::testing::TestWithParam<DeletedCase> {};

TEST_P(DeletedToZero, WhatIsTypedTakesTheZerosPlace)
{
    const DeletedCase &c = GetParam();
    kxTestHost host(c.kind);
    host.prepare(c.shown, -1, 0);
    host.focusBox();
    deleteValue(host, c.how);
    static const char *zeros[] = {"", "0,00", "0,000", "0,00", "0"};
    ASSERT_EQ(host.box->Text(), zeros[c.kind]);
    ASSERT_TRUE(host.box->Dirty());
    putCaret(host, c.then);
    QTest::keyClicks(host.text1(), c.typed);
    EXPECT_EQ(host.box->Text(), c.expectText);
}

const DeletedCase kDeletedCases[] = {
    // A weight of 78,5 (three decimals) deleted each way, then clicked before its zero and typed.
    {"WeightBackspaceClickLeft", 2, "78,5", Deletion::Backspace, Then::ClickLeft, "64,5", "64,500"},
    {"WeightDeleteClickLeft", 2, "78,5", Deletion::Delete, Then::ClickLeft, "64,5", "64,500"},
    {"WeightSelectAllDelete", 2, "78,5", Deletion::SelectAllDelete, Then::ClickLeft, "64,5", "64,500"},
    {"WeightDigitsSelected", 2, "78,5", Deletion::DigitsSelectedBackspace, Then::ClickLeft, "64,5", "64,500"},
    {"WeightCut", 2, "78,5", Deletion::Cut, Then::ClickLeft, "64,5", "64,500"},
    {"WeightEmptyPaste", 2, "78,5", Deletion::EmptyPaste, Then::ClickLeft, "64,5", "64,500"},
    {"WeightBlankPaste", 2, "78,5", Deletion::BlankPaste, Then::ClickLeft, "64,5", "64,500"},
    // Wherever the caret goes in its whole part, at its end included.
    {"WeightDeleteEnd", 2, "78,5", Deletion::Delete, Then::End, "64,5", "64,500"},
    {"WeightBackspaceHome", 2, "78,5", Deletion::Backspace, Then::Home, "64,5", "64,500"},
    {"WeightBackspaceLeft", 2, "78,5", Deletion::Backspace, Then::Left, "64,5", "64,500"},
    // Right from the caret the deletion left (after the zero) goes past the comma: into the decimals.
    {"WeightBackspaceRight", 2, "78,5", Deletion::Backspace, Then::Right, "5", "0,500"},
    {"WeightBackspaceClickRight", 2, "78,5", Deletion::Backspace, Then::ClickRight, "64,5", "64,500"},
    {"WeightBackspaceTypedAtOnce", 2, "78,5", Deletion::Backspace, Then::Nothing, "64,5", "64,500"},
    // A sign or a comma typed first, as into a cleared field.
    {"WeightSignFirst", 2, "78,5", Deletion::Backspace, Then::ClickLeft, "-6", "-6,000"},
    {"WeightCommaFirst", 2, "78,5", Deletion::Delete, Then::End, ",5", "0,500"},
    {"NegativeWeightDeleted", 2, "-78,5", Deletion::Backspace, Then::ClickLeft, "64", "64,000"},
    // A percentage of 80 (the exercises' "% Maschi"), a currency, a whole-number load.
    {"PercentageOfExercise", 2, "80", Deletion::Backspace, Then::ClickLeft, "90", "90,000"},
    {"CurrencyCut", 1, "12,5", Deletion::Cut, Then::End, "7", "7,00"},
    {"WholeNumberHome", 4, "3000", Deletion::Delete, Then::Home, "45", "45"},
    {"WholeNumberEnd", 4, "3000", Deletion::Backspace, Then::End, "45", "45"},
};

INSTANTIATE_TEST_SUITE_P(TextBox, DeletedToZero, ::testing::ValuesIn(kDeletedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The caret put right after the comma of a cleared zero (given or left by deleting): the digit goes
// into the decimals, as after a comma typed; anywhere else (before the comma, further on among the
// zeros, where a click meant for the end lands as often, or at the end) into the whole part.
TEST(ClearedZeroDecimals, ADigitTypedRightAfterTheCommaGoesIntoTheDecimals)
{
    const struct {
        const char *name;
        int kind;
        QString shown;
        bool deleted; // the value shown deleted first, with Backspace
        int place;    // where a click puts the caret
        QString typed;
        bool paste;
        QString expectText;
    } cases[] = {
        {"a currency's zero, right after the comma", 1, "0", false, 2, "5", false, "0,50"},
        {"a currency's zero, on its last place", 1, "0", false, 3, "5", false, "5,00"},
        {"a weight's zero, right after the comma", 2, "0", false, 2, "5", false, "0,500"},
        {"a weight deleted, right after the comma", 2, "78,5", true, 2, "5", false, "0,500"},
        {"a weight deleted, right after the comma, two digits", 2, "78,5", true, 2, "25", false, "0,250"},
        {"a weight's zero, a digit pasted after the comma", 2, "0", false, 2, "5", true, "0,500"},
        {"a weight's zero, before the comma", 2, "0", false, 1, "5", false, "5,000"},
        {"a weight's zero, between its last zeros", 2, "0", false, 4, "58,5", false, "58,500"},
        {"a weight's zero, at its end", 2, "0", false, 5, "5", false, "5,000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        host.prepare(c.shown, -1, 0);
        host.focusBox();
        if (c.deleted)
            QTest::keyClick(host.text1(), Qt::Key_Backspace);
        clickAtPlace(host.text1(), c.place);
        host.enter(c.typed, c.paste);
        EXPECT_EQ(host.box->Text(), c.expectText);
    }
}

// The value shown, the field reached by Tab (its text selected), then the keys.
void focusAndPress(kxTestHost &host, const QString &shown, const QList<Qt::Key> &keys)
{
    host.prepare(shown, -1, 0);
    host.focusBox();
    for (Qt::Key k : keys)
        QTest::keyClick(host.text1(), k);
}

// Part of a value deleted: what is left, a number, keeps the caret where it is put; deleting its
// last digit other than zero leaves the zero of a cleared field.
TEST(DeletedToZeroTextBox, PartOfAValueDeleted)
{
    const struct {
        const char *name;
        int kind;
        QString shown;
        QList<Qt::Key> keys; // after the focus selected the text
        QString typed;
        QString expectText;
    } cases[] = {
        {"the 8 of 78,5 deleted", 2, "78,5", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace,
                                           Qt::Key_Home}, "6", "67,500"},
        {"0,5 with its 5 deleted is cleared", 2, "0,5", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right,
                                                       Qt::Key_Delete, Qt::Key_Home}, "6", "6,000"},
        // A digit of the whole part left by the deletion is the coach's, not a cleared zero: the
        // digit typed again in the deleted one's place goes before it.
        {"the 9 of 90 deleted leaves its 0", 2, "90", {Qt::Key_Home, Qt::Key_Delete}, "8", "80,000"},
        {"the 1 of 10 deleted by BackSpace leaves its 0", 2, "10", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Backspace},
         "2", "20,000"},
        {"a percentage's 1 of 10 deleted", 3, "10", {Qt::Key_Home, Qt::Key_Delete}, "2", "20,00"},
        {"an integer's 1 of 10 deleted", 4, "10", {Qt::Key_Home, Qt::Key_Delete}, "2", "20"},
        {"an integer's 10 deleted is cleared", 4, "10", {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Home},
         "2", "2"},
        // The digits that follow a deleted one keep their places, zeros included: the digit typed
        // next at the same place takes the deleted one's.
        {"the 6 of 6.000 deleted", 4, "6000", {Qt::Key_Home, Qt::Key_Delete}, "7", "7.000"},
        {"the 3 of 3.000 deleted by BackSpace", 4, "3000", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Backspace}, "4",
         "4.000"},
        {"the 1 of 1.050 deleted", 4, "1050", {Qt::Key_Home, Qt::Key_Delete}, "2", "2.050"},
        {"the 2 of 2.005 deleted", 4, "2005", {Qt::Key_Home, Qt::Key_Delete}, "3", "3.005"},
        {"the 2 of 20.000 deleted", 4, "20000", {Qt::Key_Home, Qt::Key_Delete}, "3", "30.000"},
        {"the 1 of a weight of 100 deleted", 2, "100", {Qt::Key_Home, Qt::Key_Delete}, "2", "200,000"},
        {"the 1 of a negative 6.000 deleted", 4, "-6000", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "7",
         "-7.000"},
        {"two digits of 9.000 deleted, two typed", 4, "9000", {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete}, "85",
         "8.500"},
        {"the lone 0 of 0,5 deleted", 2, "0,5", {Qt::Key_Home, Qt::Key_Delete}, "3", "3,500"},
        {"the 5 of 0,05 deleted", 1, "0,05", {Qt::Key_End, Qt::Key_Backspace}, "7", "0,07"},
        {"0,05 with its 5 deleted is cleared", 1, "0,05", {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Home}, "7", "7,00"},
        {"the 5 of -0,50 deleted keeps the sign", 1, "-0,5", {Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace}, "6",
         "-0,60"},
        {"-0,50 with its 5 deleted is cleared, its sign kept", 1, "-0,5",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Home}, "7", "-7,00"},
        // A grouping point is layout: BackSpace after it or Delete before it takes the digit beyond.
        {"BackSpace after the point of 5.100", 4, "5100",
         {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}, "6", "6.100"},
        {"Delete before the point of 5.100", 4, "5100", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "2", "5.200"},
        // The decimal comma stays: BackSpace after it only moves the caret before it.
        {"BackSpace after the comma of 12,50", 1, "12,5", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                                          Qt::Key_Backspace}, "3", "123,50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        focusAndPress(host, c.shown, c.keys);
        QTest::keyClicks(host.text1(), c.typed);
        EXPECT_EQ(host.box->Text(), c.expectText);
    }
}

// The places a deletion keeps are shown while the field has the focus, and the number is read as
// the number they hold; leaving the field lays the number in its usual form, whose sign is the
// field's. A zero laid so is held as a given zero: reached again, Home, a digit typed takes its place.
TEST(DeletedToZeroTextBox, ThePlacesKeptTakeTheUsualFormWhenTheFieldIsLeft)
{
    const struct {
        const char *name;
        int kind;
        QString shown;
        QList<Qt::Key> keys;
        QString kept, value, left;
        QString retyped = {}; // reached again by Tab once left, Home, 7; empty: not tried
    } cases[] = {
        {"6.000, its 6 deleted", 4, "6000", {Qt::Key_Home, Qt::Key_Delete}, "000", "0", "0", "7"},
        {"1.050, its 1 deleted", 4, "1050", {Qt::Key_Home, Qt::Key_Delete}, "050", "50", "50", "750"},
        {"20.000, its 2 deleted", 4, "20000", {Qt::Key_Home, Qt::Key_Delete}, "0.000", "0", "0"},
        {"-6.000, its 6 deleted", 4, "-6000", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "-000", "0", "0"},
        {"a weight of 100, its 1 deleted", 2, "100", {Qt::Key_Home, Qt::Key_Delete}, "00,000", "0,000", "0,000"},
        {"a weight of 0,5, its 0 deleted", 2, "0,5", {Qt::Key_Home, Qt::Key_Delete}, "0,500", "0,500", "0,500"},
        // A sign typed there, or on a zero, is no number: the field left shows the zero, no sign.
        {"6.000, its 6 deleted, a sign typed", 4, "6000", {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Minus}, "-000", "0",
         "0", "7"},
        {"a zero, a sign typed", 1, "0", {Qt::Key_Home, Qt::Key_Minus}, "-0,00", "0,00", "0,00", "7,00"},
        {"-0,50, its 5 deleted", 1, "-0,5", {Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace}, "-0,00", "0,00", "0,00",
         "7,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        const kxOleColor normal = host.box->ForeColor();
        focusAndPress(host, c.shown, c.keys);
        EXPECT_EQ(host.box->Text(), c.kept);
        EXPECT_EQ(host.box->Value(), c.value);
        host.other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(host.box->Text(), c.left);
        EXPECT_EQ(host.box->Value(), c.value);
        EXPECT_FALSE(host.box->IsNegative());
        EXPECT_EQ(host.box->ForeColor(), normal);
        if (c.retyped.isEmpty())
            continue;
        host.focusBox();
        QTest::keyClick(host.text1(), Qt::Key_Home);
        QTest::keyClicks(host.text1(), "7");
        EXPECT_EQ(host.box->Text(), c.retyped);
    }
}

} // namespace

namespace {

// A value put while the field has the focus is a new value, also where it shows the text the user's
// edits left: the field full, no digit goes back where a deletion left the caret; among a cleared
// zero's decimals, no digit goes back where the deleted one stood.
TEST(DeletedToZeroTextBox, AValuePutForgetsWhatTheEditsBeforeItLeft)
{
    const struct {
        const char *name;
        int kind;
        int maxLength;
        QString shown;
        QList<Qt::Key> keys; // after the focus selected the text
        QString put, typed, expectText;
    } cases[] = {
        {"2000,00 left by a deletion from a full 20000,00, then put", 3, 8, "20000",
         {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Backspace},
         "2000", "5", "2000,00"},
        {"0,00 cleared among the decimals of 0,05, then put", 1, 23, "0,05", {Qt::Key_End, Qt::Key_Backspace}, "0",
         "7", "7,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        host.box->setMaxLength(qint16(c.maxLength));
        focusAndPress(host, c.shown, c.keys);
        const int caret = host.text1()->cursorPosition();
        host.box->setValue(c.put);
        host.text1()->setCursorPosition(caret);
        QTest::keyClicks(host.text1(), c.typed);
        EXPECT_EQ(host.box->Text(), c.expectText);
    }
}

} // namespace
