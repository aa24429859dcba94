// A field of the programme editor and the ways the focus comes into it (FocusWays.h): entered by the
// keys or the mouse it selects the whole entry; given the focus back by its menu closed, by another
// program's window, or by a window of the program (another window, a dialog, the close question
// answered "Annulla") while the programme is being changed, it keeps the selection the coach made and
// its yellow focus colour. A window of the program taking over runs the editor's activation, which in
// a programme only shown puts the focus on the qualification, and with no programme on the athlete.
#include "FieldMenu.h"
#include "FocusWays.h"
#include "GridFixture.h"
#include "ProgrammaMostratoFixture.h"

TEST(FocusReasons, TheEditorsFieldsAreEnteredOnlyWhenTheFocusComesIn)
{
    OffscreenMenuNotesMuted quiet;
    struct Stato
    {
        const char *name;
        // Lays the editor out and gives the field the coach works in.
        std::function<FieldUnderTest(GridFixture &)> prepara;
    };
    // Programme 1 found, row 01's load 060.00 (ProgrammaMostratoFixture.h), perhaps typed anew.
    const auto carico = [](bool digitato) {
        return [digitato](GridFixture &e) {
            mostraProgramma(e);
            e.focusCell(1, GrigliaAllenamento::Carico);
            kxTBox *cell = e.cell(1, GrigliaAllenamento::Carico);
            auto *edit = qobject_cast<QLineEdit *>(cell->focusProxy());
            EXPECT_TRUE(edit);
            if (digitato)
                e.type("60,00");
            EXPECT_EQ(edit->text(), "060.00");
            EXPECT_EQ(e.w->iModo, digitato ? frmAllenamenti::Modifica : frmAllenamenti::Visualizzato);
            const auto openMenu = [&e, edit] {
                QTest::mousePress(edit, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
                return e.g.mnuGridMenu;
            };
            return FieldUnderTest{cell, edit, openMenu, 3, QStringLiteral("060."),
                                  digitato ? nullptr : static_cast<QWidget *>(e.w->ssCmb[1]), digitato};
        };
    };
    const Stato stati[] = {
        {"a load cell of a programme shown", carico(false)},
        {"a load typed into a programme being changed", carico(true)},
        {"the identifier typed with no programme", [](GridFixture &e) {
             EXPECT_EQ(e.w->iModo, frmAllenamenti::Inattivo);
             kxTBox *id = e.w->medField[0];
             QLineEdit *edit = e.edit(0);
             id->setFocus(Qt::OtherFocusReason);
             QTest::keyClicks(edit, "05");
             EXPECT_EQ(edit->text(), "05");
             const auto openMenu = [edit] { return openFieldMenu(edit); };
             return FieldUnderTest{id, edit, openMenu, 1, QStringLiteral("0"), e.w->ssCmb[0]};
         }},
    };
    for (const Stato &stato : stati)
        for (const FocusWay &way : kFocusWays) {
            SCOPED_TRACE(QString("%1, %2").arg(stato.name, way.name).toStdString());
            GridFixture e;
            FieldUnderTest field = stato.prepara(e);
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
        e.press(1); // "Modifica": the editor active again moves no focus of its own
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
