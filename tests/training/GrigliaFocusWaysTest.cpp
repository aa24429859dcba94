// A load cell of the programme grid and the ways the focus comes into it (FocusWays.h): entered by
// the keys or the mouse it selects the whole load; given the focus back by the grid's menu closed, by
// the editor active again or by a dialog closed, it keeps the selection the coach made and its yellow
// focus colour.
#include "FieldMenu.h"
#include "FocusWays.h"
#include "GridFixture.h"

TEST(FocusReasons, AGridLoadCellIsEnteredOnlyWhenTheFocusComesIn)
{
    OffscreenMenuNotesMuted quiet;
    for (const FocusWay &way : kFocusWays) {
        SCOPED_TRACE(way.name);
        GridFixture e;
        e.search(0);
        e.setRow(0, 2, 2, "KG", "09000", "Squat");
        e.focusCell(2, GrigliaAllenamento::Carico);
        kxTBox *cell = e.cell(2, GrigliaAllenamento::Carico);
        auto *edit = qobject_cast<QLineEdit *>(cell->focusProxy());
        ASSERT_TRUE(edit);
        ASSERT_EQ(edit->text(), "090.00");
        const auto openMenu = [&] {
            QTest::mousePress(edit, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
            return e.g.mnuGridMenu;
        };
        FieldUnderTest field{cell, edit, openMenu, 3, QStringLiteral("090.")};
        walkFocusWay(field, way);
    }
}

// An exercise picked with F4 is written into the cell and selected there, as entering the cell
// selects it: the next key typed replaces it.
TEST(PickedValue, IsSelectedInTheGridCellForTheNextKey)
{
    GridFixture e;
    e.search(0);
    e.focusCell(5, GrigliaAllenamento::EsN);
    {
        PickAnswers picks({1});
        e.key(Qt::Key_F4);
    }
    e.activate();
    auto *edit = qobject_cast<QLineEdit *>(e.cell(5, GrigliaAllenamento::EsN)->focusProxy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(edit->text().toStdString(), "002");
    EXPECT_EQ(edit->selectedText().toStdString(), "002");
}

// The editor moves its focus while another window is active (as it does once a window it opened
// has closed): the cell that had the focus is left when the editor is active again, and takes its
// row's colour back; the row marker is on the row the focus went to, if a cell took it.
TEST(FocusReasons, ACellWhoseFocusWentOnElsewhereMeanwhileIsLeft)
{
    const struct
    {
        const char *name;
        int row; // the row of the cell the focus goes to; 0: the programme's qualification
    } cases[] = {{"to a cell of another row", 6}, {"to a field of the header", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        e.search(0);
        e.focusCell(3, GrigliaAllenamento::Carico);
        kxTBox *cell = e.cell(3, GrigliaAllenamento::Carico);
        ASSERT_EQ(cell->BackColor(), cell->BackColorOnFocus());
        QWidget other;
        other.show();
        ASSERT_TRUE(focusways::activate(&other));
        QWidget *elsewhere = c.row ? static_cast<QWidget *>(e.cell(c.row, GrigliaAllenamento::EsN)) : e.w->ssCmb[1];
        elsewhere->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(focusways::activate(e.w.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere->isAncestorOf(QApplication::focusWidget())
                                                 || elsewhere == QApplication::focusWidget(); }));
        EXPECT_EQ(cell->BackColor(), e.g.lColoreScheda) << "row 3's colour";
        EXPECT_EQ(e.cell(3, GrigliaAllenamento::ID)->Value().toStdString(), "03");
        if (c.row) {
            EXPECT_EQ(e.cell(c.row, GrigliaAllenamento::ID)->Value().toStdString(), "06>");
        }
    }
}
