// "Menu Specialità" on the speciality grid, driven as a user does: the right button and the menu's
// entries, the Ctrl keys from an editor, the clipboards shared with the programme editor, the
// refused insert and the exercise detail. The row operations themselves are tested headless.
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "Settle.h"
#include "SpecialitaFixture.h"
#include "archives/frmSpecialita.h"
#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"
#include "calc/modStdSedute.h"
#include "core/frmEseView.h"
#include "training/GridFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

// The right button on a grid row, then a click on the entry of the menu it opened.
void chooseFromMenu(frmSpecialita &w, int row, int entry)
{
    reactivate(w);
    QTest::mousePress(w.ssDbgrid[0]->viewport(), Qt::RightButton, {}, cellCentre(w, row));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mnuGridMenu));
    QMenu *menu = w.mnuGridMenu;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.mnuGrid[entry]).center());
    settle();
}

void ctrl(frmSpecialita &w, Qt::Key letter)
{
    reactivate(w);
    QTest::keyClick(w.focusWidget(), letter, Qt::ControlModifier);
    settle();
}

std::vector<int> exercises(const clsAllenamento &rows)
{
    std::vector<int> out;
    for (int r = 1; r <= 20; ++r)
        out.push_back(rows.contains(modKorlib::ChiaveRiga(r)) ? rows.Item(modKorlib::ChiaveRiga(r)).numEse() : -1);
    return out;
}

std::vector<int> first(std::initializer_list<int> values)
{
    std::vector<int> v(values);
    v.resize(20, 0);
    return v;
}

bool editorFocused(frmSpecialita &w, int i)
{
    QWidget *f = w.focusWidget();
    return f && (f == w.mdFld[i] || w.mdFld[i]->isAncestorOf(f));
}

// Program-wide clipboards put back after each test.
struct Clipboards
{
    Clipboards()
    {
        modStd::objRigaCopiata = std::make_unique<clsRecord>();
        modStd::objAllenamentoCopiato = std::make_unique<clsAllenamento>();
    }
    ~Clipboards()
    {
        modStd::objRigaCopiata.reset();
        modStd::objAllenamentoCopiato.reset();
    }
};

// The window shown and active over the sample database, with its own clipboards and answers.
struct SpecialitaMenuWindow
{
    ProgramState state;
    Clipboards clipboards;
    Answers answers;
    frmSpecialita w;
    SpecialitaMenuWindow() { showActive(w); }
};

} // namespace

// The right button opens the menu in every mode, on whatever row, which becomes the current row; the
// paste entries start disabled even when another window filled the clipboards.
TEST(SpecialitaMenu, TheRightButtonOpensItInEveryModeWithPasteDisabled)
{
    struct Case { const char *name; int button; int mode; };
    const Case cases[] = {{"idle", -1, 1}, {"new", 0, 4}, {"shown", 3, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Clipboards clipboards;
        modStd::objRigaCopiata->setnumEse(9);
        modKorlib::AzzeraAllenamento(*modStd::objAllenamentoCopiato);
        modStd::objAllenamentoCopiato->Item("01").setnumEse(9);
        Answers answers;
        frmSpecialita w;
        showActive(w);
        if (c.button == 3)
            showTemplate(w, answers);
        else if (c.button >= 0)
            click(w, c.button);
        ASSERT_EQ(w.iModo(), c.mode);
        QMenu *menu = w.mnuGridMenu;
        EXPECT_EQ(menu->title(), "Menu Specialità");
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QString("-") : a->text() + " " + a->shortcut().toString());
        EXPECT_EQ(entries, QStringList({"Inserisci Riga Ctrl+I", "Cancella Riga Ctrl+D", "Copia Riga Ctrl+C",
                                        "Incolla Riga Ctrl+P", "-", "Cancella Allenamento Ctrl+R",
                                        "Copia Allenamento Ctrl+T", "Incolla Allenamento Ctrl+V", "-",
                                        "Dettaglio Esercizio Ctrl+H"}));
        EXPECT_FALSE(w.mnuGrid[3]->isEnabled());
        EXPECT_FALSE(w.mnuGrid[7]->isEnabled());
        if (c.mode != 1)
            clickRow(w, 2);
        reactivate(w);
        QTest::mousePress(w.ssDbgrid[0]->viewport(), Qt::RightButton, {}, cellCentre(w, 6));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (c.mode == 2)
            saveScreenshot(&w, "frmSpecialitaMenu"); // the window under it; the menu itself below
        saveScreenshot(menu, QString("frmSpecialitaMenu-") + c.name);
        EXPECT_EQ(w.ssDbgrid[0]->currentRow(), 6) << "the right button makes the row pointed at current";
        menu->hide();
        settle();
        EXPECT_EQ(exercises(w.objAllenamento)[0], c.mode == 2 ? 1 : 0) << "the clipboards pasted nothing";
    }
}

// The row entries through the menu: the rows after it, the row the editor comes back on (none in an
// idle window) and the window's mode: an edit is a change, a copy is not.
TEST(SpecialitaMenu, EntriesChangeTheRowsAndShowTheEditorAgain)
{
    struct Case
    {
        const char *name;
        bool shown;         // a stored template; otherwise an idle window with empty rows
        int row, entry;
        std::vector<int> rows;
        int editorRow;      // -1: no editor
        int mode;
    };
    const Case cases[] = {
        {"insert on row 2", true, 2, 0, first({1, 2, 0, 4, 7, 10}), 2, 8},
        {"delete row 0", true, 0, 1, first({2, 4, 7, 10}), 0, 8},
        {"delete row 19", true, 19, 1, first({1, 2, 4, 7, 10}), 19, 8},
        {"empty the template", true, 3, 5, first({}), 0, 8},
        {"copy a row is no change", true, 3, 2, first({1, 2, 4, 7, 10}), 3, 2},
        {"copy the template is no change", true, 3, 6, first({1, 2, 4, 7, 10}), 3, 2},
        {"in an idle window the rows in memory only", false, 0, 5, first({}), -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpecialitaMenuWindow m;
        frmSpecialita &w = m.w;
        Answers &answers = m.answers;
        if (c.shown) {
            showTemplate(w, answers);
            clickRow(w, c.row);
        }
        chooseFromMenu(w, c.row, c.entry);
        EXPECT_EQ(exercises(w.objAllenamento), c.rows);
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(w.mdFld[1]->isVisible(), c.editorRow >= 0);
        if (c.editorRow >= 0) {
            EXPECT_EQ(w.mdFld[0]->Value(), modKorlib::ChiaveRiga(c.editorRow + 1));
            EXPECT_TRUE(editorFocused(w, 1)) << "the focus comes back to the editor";
        }
        const int r = c.editorRow >= 0 ? c.editorRow : 0;
        EXPECT_EQ(w.ssDbgrid[0]->cellText(r, 1), c.rows[r] ? QString::number(c.rows[r]) : QString());
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
    }
}

// The menu acts on the row the right button pointed at, not on the row the editor was on; what was
// typed in the editor stays in its own row.
TEST(SpecialitaMenu, EntriesActOnTheRowPointedAt)
{
    struct Case
    {
        const char *name;
        int editorRow;      // clicked first
        QString typed;      // typed there and not left
        int row, entry;     // pointed at, chosen
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"Cancella Riga on row 2 while the editor is on row 4", 4, "", 2, 1, first({1, 2, 7, 10})},
        {"Cancella Riga on row 1 keeps what was typed on row 6", 6, "2", 1, 1, first({1, 4, 7, 10, 0, 2})},
        {"Inserisci Riga on row 0 while the editor is on row 3", 3, "", 0, 0, first({0, 1, 2, 4, 7, 10})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpecialitaMenuWindow m;
        frmSpecialita &w = m.w;
        showTemplate(w, m.answers);
        clickRow(w, c.editorRow);
        if (!c.typed.isEmpty())
            type(w, c.typed);
        chooseFromMenu(w, c.row, c.entry);
        EXPECT_EQ(exercises(w.objAllenamento), c.rows);
        EXPECT_EQ(w.mdFld[0]->Value(), modKorlib::ChiaveRiga(c.row + 1)) << "the editor on the row pointed at";
        EXPECT_EQ(w.iModo(), 8);
        EXPECT_TRUE(m.answers.messages.isEmpty()) << m.answers.messages.join('|').toStdString();
    }
}

// Ctrl+C in an editor copies the row with what is typed there; Ctrl+P in an editor on another row
// pastes it; Ctrl+T and Ctrl+V copy and paste the whole template. Later edits of the copied row do
// not reach the clipboard.
TEST(SpecialitaMenu, CtrlKeysFromAnEditor)
{
    SpecialitaMenuWindow m;
    frmSpecialita &w = m.w;
    Answers &answers = m.answers;
    showTemplate(w, answers);
    clickRow(w, 6);
    type(w, "2"); // exercise 2, typed and not yet left
    ctrl(w, Qt::Key_C);
    EXPECT_TRUE(w.mnuGrid[3]->isEnabled());
    EXPECT_EQ(modStd::objRigaCopiata->numEse(), 2);
    EXPECT_EQ(modStd::objRigaCopiata->desEse(), "Squat");
    w.mdFld[1]->setSelStart(0);
    w.mdFld[1]->setSelLength(999);
    type(w, "7"); // the copied row changed afterwards
    clickRow(w, 8);
    EXPECT_EQ(w.objAllenamento.Item("07").numEse(), 7);
    ctrl(w, Qt::Key_P);
    EXPECT_EQ(w.objAllenamento.Item("09").numEse(), 2) << "the values copied, not the live row";
    EXPECT_EQ(w.objAllenamento.Item("09").desEse(), "Squat");
    EXPECT_EQ(w.ssDbgrid[0]->cellText(8, 2), "Squat");
    EXPECT_EQ(w.mdFld[0]->Value(), "09");
    EXPECT_EQ(w.mdFld[1]->Value(), "2");
    EXPECT_TRUE(editorFocused(w, 1)) << "the editor is back on the pasted row";

    ctrl(w, Qt::Key_T);
    ctrl(w, Qt::Key_R);
    EXPECT_EQ(exercises(w.objAllenamento), first({}));
    ctrl(w, Qt::Key_V);
    EXPECT_EQ(exercises(w.objAllenamento), first({1, 2, 4, 7, 10, 0, 7, 0, 2}));
    EXPECT_EQ(w.mdFld[0]->Value(), "01");
    EXPECT_EQ(w.iModo(), 8);
}

// The row 20 holding an exercise: the insert is refused and said, nothing moves and nothing changed.
TEST(SpecialitaMenu, InsertRefusedWhileRow20HoldsAnExercise)
{
    SpecialitaMenuWindow m;
    frmSpecialita &w = m.w;
    Answers &answers = m.answers;
    showTemplate(w, answers);
    w.objAllenamento.Item("20").setnumEse(1);
    w.AggiornaGriglia();
    std::vector<int> expected = first({1, 2, 4, 7, 10});
    expected[19] = 1;
    clickRow(w, 2);
    answers.buttons << "Ok";
    ctrl(w, Qt::Key_I);
    EXPECT_EQ(answers.messages, QStringList({"La riga 20 contiene un esercizio: liberarla prima di inserire una riga."}));
    EXPECT_EQ(exercises(w.objAllenamento), expected);
    EXPECT_EQ(w.iModo(), 2) << "a refused insert is no change";
}

// A paste entry with nothing in the clipboard does nothing, not even a change.
TEST(SpecialitaMenu, PasteOfAnEmptyClipboardDoesNothing)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    clickRow(w, 2);
    for (int entry : {3, 7}) {
        modStd::objRigaCopiata.reset();
        modStd::objAllenamentoCopiato = std::make_unique<clsAllenamento>();
        w.mnuGrid[entry]->setEnabled(true);
        w.mnuGrid[entry]->trigger();
        EXPECT_EQ(exercises(w.objAllenamento), first({1, 2, 4, 7, 10})) << entry;
        EXPECT_EQ(w.iModo(), 2) << entry;
    }
    modStd::objAllenamentoCopiato.reset();
}

// "Dettaglio Esercizio" shows the exercise of the editor's row; on an empty row the detail window
// opens on no exercise. With the editor hidden, the right button shows it on the row pointed at.
TEST(SpecialitaMenu, ExerciseDetail)
{
    struct Case { const char *name; int row; QString number; };
    const Case cases[] = {{"the editor on row 2", 2, "4"}, {"an empty row", 8, ""},
                          {"the editor hidden: the row pointed at", -1, "10"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpecialitaMenuWindow m;
        frmSpecialita &w = m.w;
        Answers &answers = m.answers;
        showTemplate(w, answers);
        if (c.row >= 0)
            clickRow(w, c.row);
        modStd::sEsNumDettaglio = "x";
        QString shown = "not opened";
        QString description;
        ModalAnswerer view([&](QWidget *m) {
            shown = modStd::sEsNumDettaglio;
            description = static_cast<frmEseView *>(m)->medField[1]->Value();
            static_cast<QDialog *>(m)->reject();
        }, "frmEseView", 3000);
        chooseFromMenu(w, c.row >= 0 ? c.row : 4, 9);
        EXPECT_EQ(shown, c.number);
        EXPECT_EQ(description.isEmpty(), c.number.isEmpty());
        EXPECT_EQ(w.iModo(), 2);
    }
}

// The clipboards are the programme editor's too: a row and a workout copied in the speciality
// window paste in the editor, and a row copied in the editor pastes back in the speciality window.
TEST(SpecialitaMenu, ClipboardsSharedWithTheProgrammeEditor)
{
    Clipboards clipboards;
    GridFixture e; // the editor open first, as the main window allows one window at a time
    e.setRow(0, 3, 99, "T", "001500", "Corsa su tapis roulant");
    e.focusCell(3, 1);
    e.key(Qt::Key_C, Qt::ControlModifier); // copies in the editor enable its paste entries
    e.key(Qt::Key_T, Qt::ControlModifier);
    {
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 2); // Lat machine
        ctrl(w, Qt::Key_C);
        ctrl(w, Qt::Key_T);
        w.hide();

        e.activate();
        e.focusCell(5, 1);
        e.key(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(e.row(0, 5).numEse(), 4);
        EXPECT_EQ(e.row(0, 5).desEse(), "Lat machine");
        EXPECT_EQ(e.row(0, 5).desAtt(), "CAVI");
        EXPECT_EQ(e.cell(5, 1)->Text(), "004");
        e.focusCell(3, 1);
        e.key(Qt::Key_C, Qt::ControlModifier);
        e.w->SSTab1->setCurrentIndex(1);
        e.focusCell(1, 1);
        e.key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e.row(1, 3).numEse(), 4);
        EXPECT_EQ(e.row(1, 5).numEse(), 10);

        w.show();
        showActive(w);
        clickRow(w, 7);
        ctrl(w, Qt::Key_P); // enabled by the copy made here before
        EXPECT_EQ(w.objAllenamento.Item("08").numEse(), 99);
        EXPECT_EQ(w.objAllenamento.Item("08").desEse(), "Corsa su tapis roulant");
        EXPECT_EQ(w.objAllenamento.Item("08").UM(), "T");
        EXPECT_EQ(w.ssDbgrid[0]->cellText(7, 2), "Corsa su tapis roulant");
    }
}

// The menu opened from an editor and closed by Escape gives the editor back the selection the coach
// made in it: the next key acts on that, not on the whole load.
TEST(SpecialitaMenu, AMenuClosedLeavesTheEditorsSelectionAsItWas)
{
    SpecialitaMenuWindow m;
    frmSpecialita &w = m.w;
    showTemplate(w, m.answers);
    clickRow(w, 2);
    focusEditor(w, frmSpecialita::kCarico);
    auto *field = qobject_cast<QLineEdit *>(editor(w, frmSpecialita::kCarico)->focusProxy());
    ASSERT_TRUE(field);
    ASSERT_EQ(field->text().toStdString(), "045.00");
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(field->selectedText().toStdString(), ".00");
    QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mnuGridMenu));
    QTest::keyClick(w.mnuGridMenu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    EXPECT_EQ(field->selectedText().toStdString(), ".00");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text().toStdString(), "045.");
}
