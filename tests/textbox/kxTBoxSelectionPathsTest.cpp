// A selection in a field means the same thing whichever way the coach acts on it: by the keys
// (Delete, BackSpace, Ctrl+X, a digit typed over it, Ctrl+V) or by the field's own menu opened with a
// right click on it ("Elimina", "Taglia", "Incolla"). The menu acts on the selection and caret the
// field had when it was opened, in a text field as in a number field. A selection across the decimal
// comma is read by one rule: taken with every decimal, the digits before it are the whole part;
// taken with every whole digit, the decimals stay in their places; with digits on both sides, the
// comma comes back before the last places. A digit typed or digits pasted over it are the selection
// deleted, then the digit or digits at the caret the deletion left.
#include "FieldMenu.h"
#include "kxTestHost.h"

#include <QClipboard>
#include <gtest/gtest.h>

namespace {

// How the selection is acted on.
enum class Path { DeleteKey, Backspace, CtrlX, MenuDelete, MenuCut, TypedOver, CtrlV, MenuPaste };

const char *nameOf(Path p)
{
    static const char *names[] = {"Delete", "BackSpace", "Ctrl+X", "menu Elimina", "menu Taglia",
                                  "typed over", "Ctrl+V", "menu Incolla"};
    return names[int(p)];
}

struct Field {
    kxTestHost host;

    // A kind 7 field lays out a number in its mask, as a load cell does.
    Field(int kind, const char *mask, int length) : host(kind)
    {
        host.box->setNumberMask(kind == 7);
        if (mask)
            host.box->setMask(QString::fromLatin1(mask));
        if (length > 0)
            host.box->setMaxLength(qint16(length));
    }

    QLineEdit *edit() const { return host.text1(); }

    // The value given, the field reached by Tab, then the selection made with the keys.
    void select(const QString &value, int start, int length)
    {
        host.other->setFocus(Qt::OtherFocusReason);
        host.box->setValue(value);
        host.focusBox();
        QTest::keyClick(edit(), Qt::Key_Home);
        for (int i = 0; i < start; ++i)
            QTest::keyClick(edit(), Qt::Key_Right);
        for (int i = 0; i < length; ++i)
            QTest::keyClick(edit(), Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(edit()->selectedText(), text().mid(start, length));
    }

    // Acts on the selection; `entered` is what a typed-over or pasted path puts in its place.
    void act(Path p, const QString &entered)
    {
        switch (p) {
        case Path::DeleteKey: QTest::keyClick(edit(), Qt::Key_Delete); break;
        case Path::Backspace: QTest::keyClick(edit(), Qt::Key_Backspace); break;
        case Path::CtrlX: QTest::keyClick(edit(), Qt::Key_X, Qt::ControlModifier); break;
        case Path::MenuDelete: chooseFromFieldMenu(edit(), kMenuDelete); break;
        case Path::MenuCut: chooseFromFieldMenu(edit(), kMenuCut); break;
        case Path::TypedOver: QTest::keyClicks(edit(), entered); break;
        case Path::CtrlV:
            QApplication::clipboard()->setText(entered);
            QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Path::MenuPaste:
            QApplication::clipboard()->setText(entered);
            chooseFromFieldMenu(edit(), kMenuPaste);
            break;
        }
    }

    // The value given and selected from `start`, then acted on.
    void on(const QString &value, int start, int selected, Path p, const QString &entered = {})
    {
        select(value, start, selected);
        act(p, entered);
    }

    QString text() const { return host.box->Text(); }
};

// The field's menu takes what the keys take, and leaves the caret where they leave it: in a text
// field, and in number fields with a point selected alone, a digit, or digits across the comma.
TEST(FieldMenu, ActsOnTheSelectionItWasOpenedOnAsTheKeysDo)
{
    const struct {
        const char *name;
        int kind;
        const char *mask;
        QString value;
        int start, length;
        QString left; // what the selection deleted leaves
    } cases[] = {
        {"\"Ross\" of a name", 0, nullptr, "Rossi Marco", 0, 4, "i Marco"},
        {"the point of 5.100 alone", 4, "#,##0", "5.100", 1, 1, "5.100"},
        {"the 9 of 9.000", 4, "#,##0", "9.000", 0, 1, "000"},
        {",500 of 78,500", 2, "#,##0.000", "78,500", 2, 4, "78,000"},
        {"0, of 0,50", 3, "###0.00", "0,50", 0, 2, "0,50"},
        {",3 of 12,34", 1, "#,##0.00", "12,34", 2, 2, "1,24"},
    };
    for (const auto &c : cases) {
        for (Path p : {Path::DeleteKey, Path::CtrlX, Path::MenuDelete, Path::MenuCut}) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(p));
            Field f(c.kind, c.mask, 0);
            f.on(c.value, c.start, c.length, p);
            EXPECT_EQ(f.text(), c.left);
            EXPECT_EQ(f.edit()->hasSelectedText(), false);
            if (p == Path::CtrlX || p == Path::MenuCut)
                EXPECT_EQ(QApplication::clipboard()->text(), c.value.mid(c.start, c.length));
        }
    }
}

// A number pasted from the field's menu is read as Ctrl+V reads it, in place of the selection the
// menu was opened on.
TEST(FieldMenu, IncollaPastesOverTheSelectionAsCtrlV)
{
    const struct {
        const char *name;
        int kind;
        const char *mask;
        QString value;
        int start, length;
        QString pasted, shown;
    } cases[] = {
        {"\"Marco\" of a name", 0, nullptr, "Rossi Marco", 6, 5, "Luca", "Rossi Luca"},
        {"the 9 of 9.000", 4, "#,##0", "9.000", 0, 1, "8", "8.000"},
        {"the 12 of 12,50", 1, "#,##0.00", "12,50", 0, 2, "7", "7,50"},
    };
    for (const auto &c : cases) {
        for (Path p : {Path::CtrlV, Path::MenuPaste}) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(p));
            Field f(c.kind, c.mask, 0);
            f.on(c.value, c.start, c.length, p, c.pasted);
            EXPECT_EQ(f.text(), c.shown);
        }
    }
}

// Across the comma, a digit typed or digits pasted over the selection are that selection deleted,
// then the digit typed or the digits pasted at the caret the deletion left: the same text, caret and
// value as the two steps, by every path.
TEST(SelectionAcrossTheComma, TypedOrPastedOverIsDeletedThenEntered)
{
    const struct {
        const char *name;
        int kind;
        const char *mask;
        int length;
        QString value;
        int start, selected;
        QString entered, shown;
    } cases[] = {
        {"0,5 of 0,50, then 7", 3, "###0.00", 8, "0,50", 0, 3, "7", "7,00"},
        {",500 of 78,500, then 1", 2, "#,##0.000", 19, "78,500", 2, 4, "1", "781,000"},
        {",00 of 100,00, then 5", 3, "###0.00", 8, "100,00", 3, 3, "5", "1005,00"},
        {"0, of 0,50, then 3", 3, "###0.00", 8, "0,50", 0, 2, "3", "3,50"},
        {",3 of 12,34, then 9 into the decimals", 1, "#,##0.00", 12, "12,34", 2, 2, "9", "1,29"},
        {"5,6 of 12.345,67 in a full field, then 1", 1, "#,##0.00", 9, "12.345,67", 5, 3, "1", "123,41"},
        {"0,50 of -0,50, then 2", 3, "###0.00", 8, "-0,50", 1, 4, "2", "-2,00"},
        {"4,5 of 1.234,56 in a full field, then 99", 1, "#,##0.00", 8, "1.234,56", 4, 3, "99", "12,39"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool typed : {true, false}) {
            Field twoSteps(c.kind, c.mask, c.length);
            twoSteps.on(c.value, c.start, c.selected, Path::DeleteKey);
            twoSteps.act(typed ? Path::TypedOver : Path::CtrlV, c.entered);
            EXPECT_EQ(twoSteps.text(), c.shown) << (typed ? "Delete, then typed" : "Delete, then Ctrl+V");
            const QList<Path> over = typed ? QList<Path>{Path::TypedOver} : QList<Path>{Path::CtrlV, Path::MenuPaste};
            for (Path p : over) {
                SCOPED_TRACE(nameOf(p));
                Field f(c.kind, c.mask, c.length);
                f.on(c.value, c.start, c.selected, p, c.entered);
                EXPECT_EQ(f.text(), twoSteps.text());
                EXPECT_EQ(f.edit()->cursorPosition(), twoSteps.edit()->cursorPosition());
                EXPECT_EQ(f.host.box->Value(), twoSteps.host.box->Value());
            }
        }
    }
}

// A load field (a number mask) reads the digits a deletion across its point leaves by the same rule:
// the point taken with every decimal leaves the whole part (a load of 80,50 kg with ".50" deleted is
// 80 kg, not 0,80), with every whole digit the decimals in their places, with digits on both sides
// the point before the last places; and a digit typed or digits pasted over such a selection are the
// selection deleted, then the digits at the caret it left (before the point).
TEST(SelectionAcrossTheComma, ALoadFieldReadsTheDigitsLeftByTheSameRule)
{
    const struct {
        const char *name;
        const char *mask;
        QString value; // as stored
        int start, selected;
        QString left, value_;  // shown and read after the deletion
        QString entered, shown; // then typed
    } cases[] = {
        {"080.50 without .50", "###.##", "08050", 3, 3, "080.", "08000", "5", "805."},
        {"080.50 without 0.50", "###.##", "08050", 2, 4, "008.", "00800", "1", "081."},
        {"080.50 without 080.", "###.##", "08050", 0, 4, "000.50", "00050", "7", "007.50"},
        {"080.50 without 0.", "###.##", "08050", 2, 2, "008.50", "00850", "9", "089.50"},
        {"080.5 without .5", "###.#", "0805", 3, 2, "080.", "0800", "2", "802."},
        {"23.450 without 3.45", "##.###", "23450", 1, 4, "00.020", "00020", "1", "01.020"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (Path p : {Path::DeleteKey, Path::Backspace, Path::CtrlX, Path::MenuDelete}) {
            SCOPED_TRACE(nameOf(p));
            Field f(7, c.mask, 0);
            f.on(c.value, c.start, c.selected, p);
            EXPECT_EQ(f.text(), c.left);
            EXPECT_EQ(f.host.box->Value(), c.value_);
            if (p == Path::DeleteKey) {
                f.act(Path::TypedOver, c.entered);
                EXPECT_EQ(f.text(), c.shown);
            }
        }
        for (Path p : {Path::TypedOver, Path::CtrlV, Path::MenuPaste}) {
            SCOPED_TRACE(nameOf(p));
            Field f(7, c.mask, 0);
            f.on(c.value, c.start, c.selected, p, c.entered);
            EXPECT_EQ(f.text(), c.shown);
        }
    }
}

// A deletion that deletes nothing frees no place: Delete before the comma of a field full for typing,
// then a digit, is refused as the digit alone would be; a digit deleted still goes back in its place.
TEST(SelectionAcrossTheComma, ADeletionOfNothingFreesNoPlace)
{
    const struct {
        const char *name;
        QString value;
        QList<Qt::Key> keys;
        QString shown;
        int start = 0, selected = 0; // the selection the keys start from
    } cases[] = {
        {"9999,00: Delete before the comma, 1", "9999", {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                                                         Qt::Key_Delete}, "9999,00"},
        {"9999,00: BackSpace after the comma, 1", "9999", {Qt::Key_End, Qt::Key_Left, Qt::Key_Left,
                                                           Qt::Key_Backspace}, "9999,00"},
        {"9999,00: its last 9 deleted, 1", "9999", {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                                                    Qt::Key_Backspace}, "9991,00"},
        // Decimals deleted free no place in the whole part: they come back as zeros.
        {"9999,00: \",00\" selected and deleted, 1", "9999", {Qt::Key_Delete}, "9999,00", 4, 3},
        {"9999,00: \"0\" of its decimals deleted, 1 into them", "9999", {Qt::Key_Delete}, "9999,10", 5, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Field f(3, "###0.00", 8);
        f.select(c.value, c.start, c.selected);
        for (Qt::Key k : c.keys)
            QTest::keyClick(f.edit(), k);
        QTest::keyClicks(f.edit(), QStringLiteral("1"));
        EXPECT_EQ(f.text(), c.shown);
    }
}

} // namespace
