// The grid's menu in the editor: its entries through the right button and the Ctrl keys of a cell,
// the program-wide clipboards, the gap closed in a programme of seven workouts, the exercise detail.
#include "GridFixture.h"
#include "Settle.h"
#include "WindowsShown.h"
#include "calc/OperazioniRighe.h"
#include "calc/modStdSedute.h"
#include "core/frmEseView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Runs the entry of Ctrl+letter from the cell (r, c) of the current tab.
void ctrl(GridFixture &e, int r, int c, Qt::Key letter)
{
    e.focusCell(r, c);
    e.key(letter, Qt::ControlModifier);
}

std::vector<int> esercizi(GridFixture &e, int tab)
{
    std::vector<int> out;
    for (int r = 1; r <= 20; ++r)
        out.push_back(e.row(tab, r).numEse());
    return out;
}

std::vector<int> righe(std::initializer_list<int> primi)
{
    std::vector<int> v(primi);
    v.resize(20, 0);
    return v;
}

TEST(GrigliaMenu, TheRightButtonOpensTheMenuOnACellOrARowFrame)
{
    GridFixture e;
    QMenu *menu = e.g.mnuGridMenu;
    EXPECT_EQ(menu->title(), "Menu Allenamenti");
    QStringList voci;
    for (QAction *a : menu->actions())
        voci << (a->isSeparator() ? QString("-") : a->text() + " " + a->shortcut().toString());
    EXPECT_EQ(voci, QStringList({"Inserisci Riga Ctrl+I", "Cancella Riga Ctrl+D", "Copia Riga Ctrl+C",
                                 "Incolla Riga Ctrl+P", "-", "Cancella Allenamento Ctrl+R",
                                 "Copia Allenamento Ctrl+T", "Incolla Allenamento Ctrl+V", "-",
                                 "Dettaglio Esercizio Ctrl+H"}));
    for (QWidget *target : {static_cast<QWidget *>(e.cell(3, 1)->focusProxy()), static_cast<QWidget *>(e.g.row[4])}) {
        QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu)) << target->objectName().toStdString();
        saveScreenshot(menu, "grid-menu");
        menu->hide();
        e.activate();
    }
}

// The right button makes the row pointed at current before the menu opens, so that an entry
// acts on it and not on the row that was current: on a cell and on a row's frame.
TEST(GrigliaMenu, TheRightButtonActsOnTheRowPointedAt)
{
    struct Caso
    {
        const char *nome;
        bool cornice;     // the row's frame, else its exercise cell
        int riga;         // pointed at, while row 5 is current
        int voce;         // the entry chosen
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {"Cancella Riga on a cell", false, 3, 1, righe({1, 2, 4, 5, 6, 7, 8})},
        {"Cancella Riga on a frame", true, 3, 1, righe({1, 2, 4, 5, 6, 7, 8})},
        {"Incolla Riga on a cell", false, 8, 3, righe({1, 2, 3, 4, 5, 6, 7, 2})},
        {"Incolla Riga on a frame", true, 8, 3, righe({1, 2, 3, 4, 5, 6, 7, 2})},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        GridFixture e;
        for (int r = 1; r <= 8; ++r)
            e.row(0, r).setnumEse(qint16(r));
        e.w->AggiornaGriglia();
        ctrl(e, 2, 1, Qt::Key_C); // row 2 copied
        e.focusCell(5, 1);
        QMenu *menu = e.g.mnuGridMenu;
        QWidget *bersaglio = c.cornice ? static_cast<QWidget *>(e.g.row[c.riga])
                                       : e.cell(c.riga, 1)->focusProxy();
        QTest::mousePress(bersaglio, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_EQ(e.g.iRigaGriglia, c.riga);
        menu->actions()[c.voce]->trigger();
        menu->hide();
        e.activate();
        EXPECT_EQ(esercizi(e, 0), c.attesi);
    }
    modStd::objRigaCopiata.reset();
}

TEST(GrigliaMenu, PasteEntriesWaitForACopyMadeInTheEditor)
{
    modStd::objRigaCopiata = std::make_unique<clsRecord>();
    modStd::objRigaCopiata->setnumEse(9);
    modStd::objAllenamentoCopiato = std::make_unique<clsAllenamento>();
    modKorlib::AzzeraAllenamento(*modStd::objAllenamentoCopiato);
    {
        GridFixture e;
        EXPECT_FALSE(e.g.mnuGrid[3]->isEnabled());
        EXPECT_FALSE(e.g.mnuGrid[7]->isEnabled());
        ctrl(e, 2, 1, Qt::Key_P); // disabled: the old row does not arrive
        EXPECT_EQ(e.row(0, 2).numEse(), 0);
        e.setRow(0, 2, 5, "KG", "012000");
        ctrl(e, 2, 1, Qt::Key_C);
        EXPECT_TRUE(e.g.mnuGrid[3]->isEnabled());
        e.setRow(0, 2, 6, "KG", "012000"); // an edit after the copy
        ctrl(e, 4, 1, Qt::Key_P);
        EXPECT_EQ(e.row(0, 4).numEse(), 5);
        EXPECT_EQ(e.cell(4, 10)->Text(), "120.00");

        ctrl(e, 4, 1, Qt::Key_T);
        EXPECT_TRUE(e.g.mnuGrid[7]->isEnabled());
        e.w->SSTab1->setCurrentIndex(1);
        ctrl(e, 1, 1, Qt::Key_V);
        EXPECT_EQ(esercizi(e, 1), righe({0, 6, 0, 5}));
        EXPECT_EQ(e.cell(4, 1)->Text(), "005");
        EXPECT_NE(&e.row(1, 4), &modStd::objAllenamentoCopiato->Item("04"));
    }
    GridFixture again; // a new load of the editor: disabled again, clipboards full
    EXPECT_FALSE(again.g.mnuGrid[3]->isEnabled());
    EXPECT_FALSE(again.g.mnuGrid[7]->isEnabled());
    EXPECT_EQ(modStd::objAllenamentoCopiato->Count(), 20);
    modStd::objRigaCopiata.reset();
    modStd::objAllenamentoCopiato.reset();
}

TEST(GrigliaMenu, InsertAndDeleteRowsOfTheCurrentWorkout)
{
    GridFixture e;
    for (int r = 1; r <= 3; ++r)
        e.row(0, r).setnumEse(qint16(r));
    e.w->AggiornaGriglia();
    ctrl(e, 2, 3, Qt::Key_I);
    EXPECT_EQ(esercizi(e, 0), righe({1, 0, 2, 3}));
    EXPECT_EQ(e.cell(2, 1)->Text(), "");
    EXPECT_EQ(e.cell(3, 1)->Text(), "002");
    ctrl(e, 1, 1, Qt::Key_D);
    EXPECT_EQ(esercizi(e, 0), righe({0, 2, 3}));

    // Row 20 holding an exercise: the insert is refused and said.
    e.row(0, 20).setnumEse(12);
    const QString said = e.answer([&] { ctrl(e, 2, 1, Qt::Key_I); }, "Ok");
    e.activate();
    EXPECT_EQ(said, "La riga 20 contiene un esercizio: liberarla prima di inserire una riga.");
    std::vector<int> attesi = righe({0, 2, 3});
    attesi[19] = 12;
    EXPECT_EQ(esercizi(e, 0), attesi);
    EXPECT_EQ(e.w->iModo, frmAllenamenti::Inattivo) << "nothing is written or switched";
}

TEST(GrigliaMenu, CancellaAllenamentoClosesTheGapOnlyInAProgrammeInSequence)
{
    for (const char *ciclicita : {"2", "1"}) {
        GridFixture e;
        e.nuovo();
        e.w->ssCmb[2]->setValue(ciclicita);
        for (int t = 0; t < 7; ++t) {
            e.row(t, 1).setnumEse(qint16(t + 1));
            e.w->medField[4 * t + 2]->setValue(QString::number(10 * (t + 1)));
            e.w->medField[4 * t + 5]->setValue(QString::number(t + 1));
            e.w->ssCmb[2 * t + 4]->setValue(QString("0000%1").arg(t % 5 + 1));
            e.w->ssCmb[2 * t + 5]->setValue(t == 3 ? "00001" : "");
        }
        e.w->bCopiato = true;
        e.w->AbilitaPulsanti();
        ASSERT_TRUE(e.w->SSPanel1->isEnabled(10));
        e.w->SSTab1->setCurrentIndex(2);
        e.w->CollegaLista(2 * 2 + 5); // the templates of typology 00003: one
        ASSERT_EQ(e.w->ssCmb[2 * 2 + 5]->Rows(), 1);
        ctrl(e, 1, 1, Qt::Key_R);
        const bool sequenza = QString(ciclicita) == "2";
        const int attesi[7] = {1, 2, sequenza ? 4 : 0, sequenza ? 5 : 4, sequenza ? 6 : 5, sequenza ? 7 : 6,
                               sequenza ? 0 : 7};
        for (int t = 0; t < 7; ++t)
            EXPECT_EQ(e.row(t, 1).numEse(), attesi[t]) << ciclicita << " tab " << t;
        EXPECT_EQ(e.row(6, 2).numEse(), 0);
        EXPECT_EQ(e.cell(1, 1)->Text(), sequenza ? "004" : "");
        if (sequenza) {
            EXPECT_EQ(e.w->medField[4 * 2 + 2]->Value(), "40");
            EXPECT_EQ(e.w->medField[4 * 2 + 5]->Value(), "4,00");
            EXPECT_EQ(e.w->ssCmb[2 * 2 + 4]->Value(), "00004");
            EXPECT_EQ(e.w->ssCmb[2 * 2 + 5]->Value(), "00001");
            EXPECT_EQ(e.w->ssCmb[2 * 2 + 5]->Rows(), 0) << "the list of typology 00004, which has none";
            EXPECT_EQ(e.w->medField[4 * 5 + 2]->Value(), "70");
            EXPECT_EQ(e.w->medField[4 * 6 + 2]->Value(), "70") << "the last tab keeps its header";
        } else {
            EXPECT_EQ(e.w->medField[4 * 2 + 2]->Value(), "30");
        }
        EXPECT_EQ(e.w->SSTab1->currentIndex(), 2);
        EXPECT_FALSE(e.w->bCopiato);
        e.w->AbilitaPulsanti();
        EXPECT_FALSE(e.w->SSPanel1->isEnabled(10)) << "Incolla withdrawn";
    }
}

TEST(GrigliaMenu, ExerciseDetailShowsTheRowsExercise)
{
    GridFixture e;
    e.setRow(0, 3, 5, "KG", "");
    QString shown;
    ModalAnswerer view([&](QWidget *m) {
        shown = modStd::sEsNumDettaglio;
        static_cast<QDialog *>(m)->reject();
    }, "frmEseView", 3000);
    ctrl(e, 3, 1, Qt::Key_H);
    e.activate();
    EXPECT_EQ(shown, "5");

    modStd::sEsNumDettaglio.clear();
    WindowsShown windows;
    ModalAnswerer none([&](QWidget *m) { static_cast<QDialog *>(m)->reject(); }, "frmEseView");
    ctrl(e, 4, 1, Qt::Key_H); // an empty row
    settle();
    EXPECT_EQ(windows.count("frmEseView"), 0);
    EXPECT_FALSE(none.answered());
    EXPECT_EQ(modStd::sEsNumDettaglio, "");
}

} // namespace

// The right button on a cell opens the grid's menu alone: the text field's own edit menu ("Annulla",
// "Taglia", "Copia"...) would open on top of it.
TEST(GrigliaMenu, TheRightButtonOnACellOpensOneMenuOnly)
{
    GridFixture e;
    QMenu *menu = e.g.mnuGridMenu;
    QWidget *field = e.cell(3, 1)->focusProxy();
    QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    // What a platform that opens context menus on release sends as well.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &request);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QList<QMenu *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            shown << m;
    EXPECT_EQ(shown, QList<QMenu *>{menu});
    menu->hide();
}

// The grid's menu closed, by Escape or by an entry that leaves the cell where it is, gives the cell
// back the selection the coach made in it: the next key acts on that, not on the whole load.
TEST(GrigliaMenu, AMenuClosedLeavesTheCellsSelectionAsItWas)
{
    GridFixture e;
    e.search(0);
    e.setRow(0, 2, 2, "KG", "09000", "Squat");
    QMenu *menu = e.g.mnuGridMenu;
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "\"Copia Riga\"");
        e.focusCell(2, GrigliaAllenamento::Carico);
        auto *field = qobject_cast<QLineEdit *>(e.cell(2, GrigliaAllenamento::Carico)->focusProxy());
        ASSERT_TRUE(field);
        ASSERT_EQ(field->text(), "090.00");
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        ASSERT_EQ(field->selectedText(), ".00");
        QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (escape) {
            QTest::keyClick(menu, Qt::Key_Escape);
        } else {
            QAction *copia = menu->actions().at(2);
            ASSERT_EQ(copia->text(), "Copia Riga");
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(copia).center());
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        EXPECT_EQ(field->selectedText(), ".00");
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), "090.");
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(2, GrigliaAllenamento::Carico)->Text(), "090.00");
    }
}
