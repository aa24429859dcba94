// The programme editor driven as a coach drives it: modes, toolbar, key fields and focus through a
// sequence of actions; search and navigation; the programme clipboard; the maximum load deciding
// the limit load; the unloading field of every workout; the current programme read from the
// display; and the editor reached from the main window.
#include "EditorFixture.h"
#include "HeldArchive.h"
#include "PersistenzaFixture.h"
#include "ProgrammaFixture.h"
#include "TempSettings.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "data/clsTestataAllenamenti.h"
#include "forms/ListBar.h"
#include "print/Printers.h"
#include "training/GrigliaAllenamento.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString kIdle = "0,3,12";
const QString kEditing = "2,4";
const QString kInside = "0,1,2,3,9,11,12,14,15,16,17";
const QString kFirst = "0,1,2,3,9,11,12,16,17";
const QString kLast = "0,1,2,3,9,11,12,14,15";

} // namespace

TEST(frmAllenamenti, ActionSequence)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    struct Step
    {
        const char *name;
        std::function<void()> act;
        qint16 mode;
        QString buttons;
        bool keyEnabled; // athlete, identifier and date
        QString focus;
        QString athlete, id;
        int listRows = -1;
    };
    bool listOpened = false;
    const Step steps[] = {
        {"open", [] {}, 1, kIdle, true, "ssCmb0", "", ""},
        {"Nuovo opens the athlete list",
         [&] {
             e.press(0);
             listOpened = w.ssCmb[0]->listView()->isVisible();
             w.ssCmb[0]->hidePopup();
             e.activate();
         },
         4, kEditing, true, "ssCmb0", "", ""},
        {"Annulla", [&] { e.press(2); }, 1, kIdle, true, "ssCmb0", "", ""},
        {"Ricerca without an athlete lists all, the third picked", [&] { e.search(2); }, 2, kInside, false, "ssCmb1",
         "Bianchi Giulia", "01", 3},
        {"Primo", [&] { e.press(14); }, 2, kFirst, false, "", "Rossi Marco", "01"},
        {"Seguente", [&] { e.press(16); }, 2, kInside, false, "", "Rossi Marco", "02"},
        {"Ultimo", [&] { e.press(17); }, 2, kLast, false, "", "Bianchi Giulia", "01"},
        {"Precedente", [&] { e.press(15); }, 2, kInside, false, "", "Rossi Marco", "02"},
        {"Modifica", [&] { e.press(1); }, 8, kEditing, false, "ssCmb1", "Rossi Marco", "02"},
        {"Annulla clears", [&] { e.press(2); }, 1, kIdle, true, "ssCmb0", "", ""},
        {"Ricerca of one athlete, the second picked",
         [&] {
             w.ssCmb[0]->setValue("00001");
             e.search(1);
         },
         2, kInside, false, "ssCmb1", "Rossi Marco", "02", 2},
        {"a typed change modifies",
         [&] {
             w.medField[2]->setFocus();
             QTest::keyClicks(QApplication::focusWidget(), "5");
         },
         8, "2,4,9", false, "medField2", "Rossi Marco", "02"}, // Copia stays until the next press
        {"Annulla", [&] { e.press(2); }, 1, kIdle, true, "ssCmb0", "", ""},
        {"F4 in the identifier searches",
         [&] {
             w.medField[0]->setFocus();
             e.search(0, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); });
         },
         2, kInside, false, "ssCmb1", "Rossi Marco", "01", 3},
        {"Elimina answered No keeps the programme",
         [&] {
             EditorFixture::answer([&] { e.press(11); }, "No");
             e.activate();
         },
         // Nothing moves the focus: it stays on the button pressed.
         2, kInside, false, "ssCmd11", "Rossi Marco",
         "01"},
        {"Annulla", [&] { e.press(2); }, 1, kIdle, true, "ssCmb0", "", ""},
        {"the list closed unpicked loads nothing", [&] { e.search(-1); }, 1, kIdle, true, "ssCmd3", "", "", 3},
        {"an athlete without programmes shows no list",
         [&] {
             w.ssCmb[0]->setValue("00003");
             e.search(0);
         },
         1, kIdle, true, "ssCmd3", "Neri Paolo", ""},
    };
    for (const Step &s : steps) {
        s.act();
        SCOPED_TRACE(s.name);
        EXPECT_EQ(w.iModo, s.mode);
        EXPECT_EQ(e.buttons(), s.buttons);
        EXPECT_EQ(w.ssCmb[0]->isEnabled(), s.keyEnabled);
        EXPECT_EQ(w.medField[0]->Enabled(), s.keyEnabled);
        EXPECT_EQ(w.medField[1]->Enabled(), s.keyEnabled);
        if (!s.focus.isEmpty()) // a pressed moving button keeps the focus where it was, or takes it
            EXPECT_EQ(e.focus(), s.focus);
        EXPECT_EQ(w.ssCmb[0]->Text(), s.athlete);
        EXPECT_EQ(w.medField[0]->Value(), s.id);
        EXPECT_EQ(e.listRows, s.listRows);
        e.listRows = -1;
        // A shown programme of one workout keeps the other six tabs closed.
        const bool sette = w.iModo == 1 || w.iModo == 4 || w.ssCmb[2]->Value() == "2";
        for (int t = 0; t < 7; ++t)
            EXPECT_EQ(w.SSTab1->isTabEnabled(t), t == 0 || sette) << t;
    }
    EXPECT_TRUE(listOpened);
    EXPECT_FALSE(w.bCopiato);
}

TEST(frmAllenamenti, TypedChangeMarksTheHeaderOnlyForWorkoutFields)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    struct Case
    {
        int field;
        bool dirty;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{5, true}, Case{29, true}}) {
        e.search(0);
        ASSERT_EQ(w.iModo, 2);
        w.objTestataAllenamenti->pDirty = false;
        // The identifier and the date are not typed in a shown programme: the date is set as the
        // window would be by a typed value.
        if (c.field == 1)
            w.medField[1]->setValue("13/01/2026");
        else {
            w.SSTab1->setCurrentIndex((c.field - 2) / 4);
            w.medField[c.field]->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), "7");
        }
        EXPECT_EQ(w.iModo, 8) << c.field;
        EXPECT_EQ(w.objTestataAllenamenti->pDirty, c.dirty) << c.field;
        e.press(2);
    }
}

TEST(frmAllenamenti, FoundProgrammeShowsItsHeader)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.search(2);
    EXPECT_EQ(w.objTestataAllenamenti->NumeroAllenamento(), 3);
    EXPECT_EQ(w.lNumeroAllenamento, 3);
    EXPECT_EQ(w.ssCmb[0]->Value(), "00002");
    EXPECT_EQ(w.medField[1]->Value(), "05/03/2026");
    EXPECT_EQ(w.ssCmb[1]->Text(), "Principiante");
    EXPECT_EQ(w.ssCmb[2]->Text(), "Piramidale");
    EXPECT_EQ(w.ssCmb[3]->Text(), "0 sedute - Piramidale");
    EXPECT_EQ(modStd::rsNavigazione->AbsolutePosition(), 3) << "the moving buttons start from the pick";
    saveScreenshot(&w, "k12-trovato");
}

TEST(frmAllenamenti, CopyThenPasteInANewProgramme)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.search(1); // programme 2: "Amatore"... codes 00003, 2, 00016
    w.ssCmb[4]->setValue("00002");
    w.ssCmb[7]->setValue("00001");
    w.medField[2]->setValue("3000");
    w.medField[3]->setValue("6000");
    w.medField[13]->setValue("15");
    w.objSeduteMaschera[0].Item("01").setnumEse(5);
    w.objSeduteMaschera[3].Item("20").setdesEse("Corsa");
    w.iModo = 2; // the values above stand for the loaded workouts
    w.AbilitaPulsanti();
    ASSERT_EQ(e.buttons(), kInside);

    e.press(9);
    EXPECT_TRUE(w.bCopiato);
    EXPECT_EQ(e.buttons(), kInside) << "Copia refreshes nothing: Incolla waits for a mode that takes it";

    e.nuovo();
    EXPECT_EQ(e.buttons(), "2,4,10");
    w.ssCmb[0]->setValue("00002");
    w.medField[0]->setValue("07");
    w.medField[1]->setValue("01/06/2026");
    w.SSTab1->setCurrentIndex(3);
    int picks = 0;
    for (DataCombo *c : w.ssCmb)
        QObject::connect(c, &DataCombo::Click, [&] { ++picks; });

    e.press(10);
    EXPECT_EQ(w.iModo, 4);
    EXPECT_EQ(picks, 0) << "pasted codes run no pick reaction";
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.ssCmb[0]->Value(), "00002");
    EXPECT_EQ(w.medField[0]->Value(), "07");
    EXPECT_EQ(w.medField[1]->Value(), "01/06/2026");
    EXPECT_EQ(w.ssCmb[1]->Value(), "00003");
    EXPECT_EQ(w.ssCmb[2]->Value(), "2");
    EXPECT_EQ(w.ssCmb[3]->Value(), "00016");
    EXPECT_EQ(w.ssCmb[4]->Text(), "Ipertrofia");
    EXPECT_EQ(w.ssCmb[7]->Value(), "00001");
    EXPECT_EQ(w.medField[2]->Value(), "3000");
    EXPECT_EQ(w.medField[3]->Value(), "6000");
    EXPECT_EQ(w.medField[13]->Value(), "15,00");
    EXPECT_EQ(w.medField[6]->Value(), "0");
    EXPECT_EQ(w.objSeduteMaschera[0].Item("01").numEse(), 5);
    EXPECT_EQ(w.objSeduteMaschera[3].Item("20").desEse(), "Corsa");
    EXPECT_EQ(w.objSeduteMaschera[1].Count(), 20);

    // The clipboard and the window hold rows of their own.
    w.objSeduteMaschera[0].Item("01").setnumEse(9);
    EXPECT_EQ(w.CopiaProgramma.Sedute[0].Righe.Item("01").numEse(), 5);
    e.press(10);
    EXPECT_EQ(w.objSeduteMaschera[0].Item("01").numEse(), 5) << "a second paste gives the copy again";
}

TEST(frmAllenamenti, MaximumLoadDecidesTheLimitLoad)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.nuovo();
    struct Case
    {
        int tab;
        QString maximum;
        QString limit; // after leaving the maximum; an enabled limit holds 800 before
        bool limitEnabled;
    };
    const Case cases[] = {
        {0, "6000", "0", false}, {0, "0", "0", true},      {0, "", "800", true},
        {2, "1", "0", false},    {6, "12500", "0", false}, {6, "", "0", true},
    };
    for (const Case &c : cases) {
        w.SSTab1->setCurrentIndex(c.tab);
        kxTBox *maximum = w.medField[4 * c.tab + 3];
        kxTBox *limit = w.medField[4 * c.tab + 4];
        if (limit->Enabled())
            limit->setValue("800");
        maximum->setFocus();
        maximum->setValue(QString());
        QTest::keyClicks(QApplication::focusWidget(), c.maximum);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(limit->Value(), c.limit) << c.tab << " " << c.maximum.toStdString();
        EXPECT_EQ(limit->Enabled(), c.limitEnabled) << c.tab << " " << c.maximum.toStdString();
        EXPECT_TRUE(maximum->Checked());
    }
    // Idle: nothing is decided.
    e.press(2);
    w.medField[3]->setValue("5000");
    w.medField[3]->setChecked(false);
    w.medField[4]->setValue("700");
    EXPECT_TRUE(w.ValidaCampi());
    EXPECT_EQ(w.medField[4]->Value(), "700");

    // Before a save every maximum not yet checked is.
    e.nuovo();
    w.medField[23]->setValue("900");
    w.medField[23]->setChecked(false);
    EXPECT_TRUE(w.ValidaCampi());
    EXPECT_EQ(w.medField[24]->Value(), "0");
    EXPECT_FALSE(w.medField[24]->Enabled());
}

TEST(frmAllenamenti, EveryWorkoutHasTheSameFields)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    for (int t = 0; t < 7; ++t) {
        EXPECT_EQ(w.SSTab1->tabText(t), QString("Allenamento %1").arg(t + 1));
        for (int k = 2; k <= 4; ++k) {
            kxTBox *f = w.medField[4 * t + k];
            EXPECT_EQ(f->FieldType(), Intero) << t << "/" << k;
            EXPECT_EQ(f->Mask(), "#,##0") << t << "/" << k;
            EXPECT_EQ(f->MaxLength(), 12) << t << "/" << k;
            EXPECT_EQ(f->Validable(), k == 3) << t << "/" << k;
        }
        // The unloading, a percentage with its two decimals on every tab, checked on leaving it.
        kxTBox *unloading = w.medField[4 * t + 5];
        EXPECT_EQ(unloading->FieldType(), Percentuale) << t;
        EXPECT_EQ(unloading->Mask(), "###0.00") << t;
        EXPECT_EQ(unloading->MaxLength(), 8) << t;
        EXPECT_TRUE(unloading->Validable()) << t;
        unloading->setValue("12");
        EXPECT_EQ(unloading->Value(), "12,00") << t;
        EXPECT_EQ(unloading->Text(), "12,00") << t;
    }
    EXPECT_EQ(w.windowTitle(), "Allenamenti");
    EXPECT_EQ(w.medField[0]->MaxLength(), 2);
    EXPECT_EQ(w.medField[1]->FieldType(), Data);
    EXPECT_EQ(w.lblFC->text(), " Frequenza cardiaca massima teorica: ");
    saveScreenshot(&w, "k12-vuoto");
}

TEST(frmAllenamenti, SwitchingTabsKeepsEveryWorkoutsFields)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.nuovo();
    for (int t = 0; t < 7; ++t)
        w.medField[4 * t + 2]->setValue(QString::number(100 * (t + 1)));
    for (int t : {3, 0, 6, 1, 0})
        w.SSTab1->setCurrentIndex(t);
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(w.medField[4 * t + 2]->Value(), QString::number(100 * (t + 1))) << t;

    // Enter in the last field of a workout does not go on into another tab's fields.
    w.medField[5]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (int t = 1; t < 7; ++t)
        EXPECT_NE(e.focus(), w.ssCmb[2 * t + 4]->objectName());
    EXPECT_TRUE(w.frAllenamento[0]->isVisible());
    EXPECT_TRUE(w.frAllenamento[0]->geometry().intersects(w.SSTab1->rect()));
    EXPECT_FALSE(w.frAllenamento[1]->geometry().intersects(w.SSTab1->rect()));
}

TEST(frmAllenamenti, CurrentProgrammeIsWhatTheWindowShows)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.search(0);
    ::ProgrammaCorrente stored = ProgrammaFixture::daArchivio(e.state.db, 1);
    // Typed and not saved: the workout-1 loads and the unloading.
    w.medField[2]->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "2500");
    w.medField[3]->setValue("7000");
    w.medField[4]->setValue("0");
    w.medField[5]->setValue("15");
    const ::ProgrammaCorrente p = w.ProgrammaCorrente();
    EXPECT_EQ(p.NumeroAllenamento, 1);
    EXPECT_EQ(p.CodiceSoggetto, stored.CodiceSoggetto);
    EXPECT_EQ(p.RagioneSociale, stored.RagioneSociale);
    EXPECT_EQ(p.IDAllenamento, stored.IDAllenamento);
    EXPECT_EQ(p.Data, stored.Data);
    EXPECT_EQ(p.Periodizzazione, stored.Periodizzazione);
    EXPECT_EQ(p.CaricoMinimo, "2500");
    EXPECT_EQ(p.CaricoMassimo, "7000");
    EXPECT_EQ(p.CaricoLimite, "0");
    EXPECT_EQ(p.PercentualeScarico, "15,00");
    EXPECT_EQ(p.lblFC, w.lblFC->text());
}

namespace {

// A started program on the sample data.
struct Running
{
    TempSettings settings;
    TempDatabase db{TempDatabase::WithSampleData};
    Running()
    {
        TempSettings::setValue("dbPath", db.path());
        modStd::setProcessStarter([](const QString &, const QStringList &) { return true; });
        Printers::instance().setSystemPrinters([] { return QStringList{"Laser"}; }, [] { return QString("Laser"); });
        EXPECT_EQ(modStd::StartUp(), "");
    }
    ~Running() { modStd::EndRun(); }
};

} // namespace

TEST(frmAllenamenti, OpenedModallyFromAllenamenti)
{
    Running run;
    frmMain &main = *modStd::mainWindow();
    EXPECT_TRUE(main.action("Allenamenti")->isEnabled());
    EXPECT_TRUE(main.lbMenu->isItemEnabled("K12"));
    QString seen;
    ModalAnswerer close([&](QWidget *modal) {
        seen = modal->windowTitle() + (modal->isModal() ? " modale" : "");
        modal->close();
    }, "frmAllenamenti");
    main.OpenByKey("K12");
    EXPECT_EQ(seen, "Allenamenti modale");
}

// A read of the editor's that fails, the connection closed or the file held by another program:
// the search's list of programmes, and the lists read again once "Annulla" clears the window. One
// box for each list tells the coach in Italian what could not be read and why; the window stays as it
// was (cleared, after "Annulla", as it clears it), its lists keep their rows, the database its own.
TEST(frmAllenamenti, FailedReadsAreToldInItalianAndChangeNothing)
{
    struct Fault
    {
        const char *name;
        std::function<void(EditorFixture &, HeldArchive &)> set, undo;
        QString why;
    };
    struct Read
    {
        const char *name;
        int button;
        QStringList lists; // each list that cannot be read, in the order read
        qint16 mode;
        QString athlete, id; // shown afterwards
    };
    const std::vector<Fault> faults = {
        {"connection closed", [](EditorFixture &, HeldArchive &) { De01::instance().Cn01()->Close(); },
         [](EditorFixture &e, HeldArchive &) { De01::instance().Cn01()->Open(e.state.db.path()); },
         "Operazione non consentita se l'oggetto è chiuso."},
        {"file held", [](EditorFixture &, HeldArchive &h) { h.hold(); },
         [](EditorFixture &, HeldArchive &h) { h.free(); },
         "l'archivio è bloccato da un altro programma (database is locked)"},
    };
    const std::vector<Read> reads = {
        {"Ricerca", 3, {"l'elenco degli allenamenti"}, 2, "Rossi Marco", "01"},
        {"Annulla", 2, {"l'elenco delle specialità", "l'elenco delle periodizzazioni"}, 1, "", ""},
    };
    // How many rows each list of the window holds.
    const auto rows = [](const frmAllenamenti &w) {
        QStringList out;
        for (const DataCombo *c : w.ssCmb)
            out << QString::number(c->Rows());
        return out.join(',');
    };
    for (const Fault &fault : faults)
        for (const Read &read : reads) {
            SCOPED_TRACE(std::string(fault.name) + ", " + read.name);
            EditorFixture e;
            frmAllenamenti &w = *e.w;
            HeldArchive held(e.state.db);
            e.search(0);
            ASSERT_EQ(w.iModo, 2);
            const QString lists = rows(w);
            const QString stored = tables(e);
            QStringList told;
            for (const QString &list : read.lists)
                told << "Impossibile leggere " + list + ": " + fault.why;
            MessageAnswers boxes(QStringList(read.lists.size(), "Ok"));
            fault.set(e, held);
            e.press(read.button);
            fault.undo(e, held);
            EXPECT_EQ(boxes.messages, told);
            EXPECT_EQ(w.iModo, read.mode);
            EXPECT_EQ(w.ssCmb[0]->Text(), read.athlete);
            EXPECT_EQ(w.medField[0]->Value(), read.id);
            EXPECT_EQ(rows(w), lists);
            EXPECT_EQ(tables(e), stored);
        }
}

// The editor destroyed while it is still shown, with the focus where a coach may have left it: the
// window goes without reaching any of its handlers, writes nothing, and the next editor works.
TEST(frmAllenamenti, DestroyedWhileShownTearsDownCleanly)
{
    ProgramState state;
    const auto programmi = [&] { return state.db.scalar("SELECT COUNT(*) FROM TestataAllenamenti") + state.db.scalar("SELECT COUNT(*) FROM DettaglioAllenamenti"); };
    const QString prima = programmi();
    struct Caso
    {
        const char *nome;
        std::function<QWidget *(frmAllenamenti &)> focus; // the control focused before the window goes
        QString digitato;
    };
    const std::vector<Caso> casi = {
        {"no focus given", [](frmAllenamenti &) -> QWidget * { return nullptr; }, ""},
        {"a grid cell with a code typed", [](frmAllenamenti &w) -> QWidget * { return w.Griglia->cella(1, 1); },
         "99"},
        {"the identifier field", [](frmAllenamenti &w) -> QWidget * { return w.medField[0]; }, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto *w = new frmAllenamenti;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        if (QWidget *f = c.focus(*w)) {
            f->setFocus();
            EXPECT_TRUE(QTest::qWaitFor([&] { return f->hasFocus() || f->isAncestorOf(QApplication::focusWidget()); }));
            if (!c.digitato.isEmpty())
                QTest::keyClicks(QApplication::focusWidget(), c.digitato);
        }
        delete w;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(programmi(), prima);
    }
    frmAllenamenti dopo;
    dopo.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dopo));
    EXPECT_EQ(dopo.Griglia->cella(0, 2)->Value(), " Esercizio");
}
