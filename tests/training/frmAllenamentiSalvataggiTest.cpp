// The ways "Salva" and "Elimina" go in the programme editor: a new programme, a changed one saved
// as new or in place, nothing or only the rows changed (a load that its cell shows cut staying as
// stored); failures leaving every table as it was;
// the programme date typed in part; and what a delete takes with it.
#include "GridFixture.h"
#include "PersistenzaFixture.h"
#include "Settle.h"

#include "data/De01.h"
#include "training/GrigliaAllenamento.h"

#include <QDate>
#include <QWindow>
#include <QLineEdit>

namespace {

const QString kOggi = QDate::currentDate().toString("dd/MM/yyyy");

// Programme 1 of Rossi Marco (cyclicity 1, identifier 01, 12/01/2026) shown.
void mostraPrimo(EditorFixture &e)
{
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 1);
}

// A programme's rows in every table, by number.
QString programma(EditorFixture &e, int numero)
{
    return e.state.db.scalar(
        QString("SELECT (SELECT group_concat(IDAllenamento || DataAllenamento || UserName || DataMod) FROM "
                "TestataAllenamenti WHERE NumeroAllenamento = %1) || '/' || (SELECT group_concat(FlagAllenamento || "
                "CaricoMinimo || UserName || IFNULL(DataMod, '') || Esercizi) FROM DettaglioAllenamenti WHERE "
                "NumeroAllenamento = %1)")
            .arg(numero));
}

// Programme 1's workout 1 as stored before its first row's unit "PC" was given one decimal ("###.#"):
// 80,55, which the cell shows cut to 080.5, and a squat after it.
void caricoPiuFineDellaCella(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec(
        "INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#');"
        "UPDATE DettaglioAllenamenti SET Esercizi = "
        "'001#Panca piana#001#BIL#020#LIBERA#050#PRONA#PC#08055#003#IPERT#^"
        "002#Squat#001#BIL#020#LIBERA#000##KG#09000#001#FMAX#^' "
        "WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"))
        << e.state.db.lastError().toStdString();
}

// Workout 1 of programme 1 as stored, its rows' text.
QString primaSeduta(EditorFixture &e)
{
    return e.state.db.scalar("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                             "FlagAllenamento = '0'");
}

} // namespace

TEST(frmAllenamentiSalvataggi, SavePaths)
{
    struct Case
    {
        const char *name;
        std::function<void(EditorFixture &)> prepare;
        QStringList answers;
        int headers, workouts; // rows stored afterwards
        qint32 number;
        QString id, date;
        std::function<void(EditorFixture &, const QString &primo)> check; // primo: programme 1 before
    };
    const std::vector<Case> cases = {
        {"new", compose, {}, 4, 28, 4, "05", "10/03/2026",
         [](EditorFixture &e, const QString &primo) { EXPECT_EQ(programma(e, 1), primo); }},
        {"changed, saved as of today: a new programme, the old one untouched",
         [](EditorFixture &e) {
             mostraPrimo(e);
             e.w->medField[2]->setValue("25");
         },
         {"Sì"}, 4, 28, 4, "03", kOggi,
         [](EditorFixture &e, const QString &primo) {
             EXPECT_EQ(programma(e, 1), primo);
             EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo || Ciclicita FROM DettaglioAllenamenti d, "
                                         "TestataAllenamenti t WHERE d.NumeroAllenamento = 4 AND FlagAllenamento = '0' "
                                         "AND t.NumeroAllenamento = 4"),
                       "25.01");
         }},
        {"changed, saved in place",
         [](EditorFixture &e) {
             mostraPrimo(e);
             e.w->medField[2]->setValue("25");
         },
         {"No"}, 3, 21, 1, "01", "12/01/2026",
         [](EditorFixture &e, const QString &primo) {
             EXPECT_NE(programma(e, 1), primo);
             EXPECT_EQ(e.state.db.scalar("SELECT group_concat(CaricoMinimo || UserName) FROM DettaglioAllenamenti "
                                         "WHERE NumeroAllenamento = 1 AND FlagAllenamento IN ('0', '1')"),
                       "25.0Prova,0.0Prova");
         }},
        {"nothing changed: nothing written",
         [](EditorFixture &e) {
             mostraPrimo(e);
             e.press(1); // Modifica
         },
         {"No"}, 3, 21, 1, "01", "12/01/2026",
         [](EditorFixture &e, const QString &primo) { EXPECT_EQ(programma(e, 1), primo); }},
        {"only the rows changed: the workouts written",
         [](EditorFixture &e) {
             mostraPrimo(e);
             e.press(1);
             clsRecord &r = e.w->objSeduteMaschera[0].Item("01");
             r.setnumEse(2);
             r.setdesEse("Squat");
             r.setUM("KG");
             r.setCarico("008000");
             e.w->setRigheDaSalvare(true);
         },
         {"No"}, 3, 21, 1, "01", "12/01/2026",
         [](EditorFixture &e, const QString &) {
             EXPECT_TRUE(e.state.db.scalar("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 "
                                           "AND FlagAllenamento = '0'")
                             .contains("002#Squat#"));
             EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                "UserName = 'Prova'"),
                       7);
         }},
        {"another row typed: a load finer than its cell stays as stored",
         [](EditorFixture &e) {
             caricoPiuFineDellaCella(e);
             mostraPrimo(e);
             e.press(1);
             ASSERT_EQ(e.w->Griglia->cella(1, GrigliaAllenamento::Carico)->Text(), "080.5");
             digitaEsercizio(e, 2, "5");
             ASSERT_EQ(e.w->Griglia->cella(2, GrigliaAllenamento::Esercizio)->Text(), "Leg press");
         },
         {"No"}, 3, 21, 1, "01", "12/01/2026",
         [](EditorFixture &e, const QString &) {
             const auto righe = modKorlib::RigheDelTesto(primaSeduta(e));
             EXPECT_EQ(righe[0].toStdString(), "001#Panca piana#001#BIL#020#LIBERA#050#PRONA#PC#08055#003#IPERT#")
                 << "80,55 in the text it was stored in, not the 80,5 its cell shows";
             EXPECT_EQ(modKorlib::CampiDellaRiga(righe[1])[1], "Leg press");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        const QString primo = programma(e, 1);
        c.prepare(e);
        const QString before = instantanea(e);
        Boxes boxes(c.answers);
        e.press(4);
        EXPECT_EQ(avvisi(boxes.messages), QStringList{});
        EXPECT_EQ(boxes.messages.size(), c.answers.size()) << "asked once in mode modify, never in mode new";
        EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), c.headers);
        EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti"), c.workouts);
        EXPECT_EQ(w.iModo, 2);
        EXPECT_EQ(w.lNumeroAllenamento, c.number);
        EXPECT_EQ(w.medField[0]->Value(), c.id);
        EXPECT_EQ(w.medField[1]->Value(), c.date);
        EXPECT_EQ(e.state.db.scalar(QString("SELECT IDAllenamento || ' ' || DataAllenamento FROM TestataAllenamenti "
                                            "WHERE NumeroAllenamento = %1")
                                        .arg(c.number)),
                  c.id + ' ' + QDate::fromString(c.date, "dd/MM/yyyy").toString("yyyy-MM-dd"));
        c.check(e, primo);
        if (QString(c.name).startsWith("nothing")) {
            EXPECT_EQ(instantanea(e), before);
        }
    }
}

// An update or a delete that fails, or a database that takes no writes: every table as it was, the
// coach told once, the window as it was.
TEST(frmAllenamentiSalvataggi, FailuresChangeNothing)
{
    struct Case
    {
        const char *name;
        const char *fault; // SQL run on the database before the action
        bool shown;        // programme 1 shown (and changed, to save it); else a new one composed
        int button;        // 4 Salva, 11 Elimina
        QStringList answers; // the questions' answers, then "Ok" to the failure
        qint16 mode;
    };
    const char *const aggiorna3 = "CREATE TRIGGER stop BEFORE UPDATE ON DettaglioAllenamenti WHEN "
                                  "OLD.FlagAllenamento = '2' BEGIN SELECT RAISE(ABORT, 'disco pieno'); END";
    const char *const cancella = "CREATE TRIGGER stop BEFORE DELETE ON TestataAllenamenti BEGIN SELECT "
                                 "RAISE(ABORT, 'disco pieno'); END";
    const std::vector<Case> cases = {
        {"update of workout 3", aggiorna3, true, 4, {"No", "Ok"}, 8},
        {"delete", cancella, true, 11, {"Sì", "Ok"}, 2},
        {"read-only database, new programme", nullptr, false, 4, {"Ok"}, 4},
        {"read-only database, in place", nullptr, true, 4, {"No", "Ok"}, 8},
        {"read-only database, as of today", nullptr, true, 4, {"Sì", "Ok"}, 8},
        {"read-only database, delete", nullptr, true, 11, {"Sì", "Ok"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        // Rows that hang on programme 1, which a failed delete must leave too.
        ASSERT_TRUE(e.state.db.exec("INSERT INTO UltimaSeduta VALUES (1, 4); INSERT INTO ElencoAllenamenti VALUES "
                                    "(1, 'N'); INSERT INTO GraficoAllenamenti VALUES (1, 'N');"));
        if (c.shown) {
            mostraPrimo(e);
            if (c.button == 4)
                w.medField[2]->setValue("25");
        } else {
            compose(e);
        }
        if (c.fault)
            ASSERT_TRUE(e.state.db.exec(c.fault));
        else
            De01::instance().Cn01()->execute("PRAGMA query_only = ON");
        const QString before = instantanea(e);
        const QStringList typed = shown(w);
        Boxes boxes(c.answers);
        e.press(c.button);
        De01::instance().Cn01()->execute("PRAGMA query_only = OFF");
        EXPECT_EQ(instantanea(e), before);
        EXPECT_EQ(avvisi(boxes.messages).size(), 1) << boxes.messages.join('|').toStdString();
        EXPECT_EQ(w.iModo, c.mode);
        EXPECT_EQ(shown(w), typed);
    }
}

// "Elimina" answered "Sì" takes the programme's header, workouts, last training and both queue
// places, and nothing of another programme; "No" keeps everything shown.
TEST(frmAllenamentiSalvataggi, DeleteTakesEveryRowOfTheProgrammeOnly)
{
    for (const QString answer : {"Sì", "No"}) {
        SCOPED_TRACE(answer.toStdString());
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        ASSERT_TRUE(e.state.db.exec("INSERT INTO UltimaSeduta VALUES (1, 4), (2, 7); INSERT INTO ElencoAllenamenti "
                                    "VALUES (1, 'N'), (2, 'N'); INSERT INTO GraficoAllenamenti VALUES (1, 'N'), (2, 'S');"));
        mostraPrimo(e);
        const QString before = instantanea(e);
        const QString secondo = programma(e, 2);
        Boxes boxes({answer});
        e.press(11);
        EXPECT_EQ(boxes.messages, QStringList{"Confermi la cancellazione?"});
        const bool si = answer == "Sì";
        for (const char *table :
             {"TestataAllenamenti", "DettaglioAllenamenti", "UltimaSeduta", "ElencoAllenamenti", "GraficoAllenamenti"})
            EXPECT_EQ(count(e, QString("SELECT count(*) FROM %1 WHERE NumeroAllenamento = 1").arg(table)),
                      si ? 0 : QString(table) == "DettaglioAllenamenti" ? 7 : 1)
                << table;
        EXPECT_EQ(programma(e, 2), secondo);
        EXPECT_EQ(count(e, "SELECT count(*) FROM UltimaSeduta WHERE NumeroAllenamento = 2"), 1);
        if (!si) {
            EXPECT_EQ(instantanea(e), before);
        }
        EXPECT_EQ(w.iModo, si ? 1 : 2);
        EXPECT_EQ(w.medField[0]->Value(), si ? "" : "01");
    }
}

// The date field lays out what is typed and lowers an impossible day as the eighth digit comes in;
// a year typed only in part, or no date at all, is refused at "Salva", with the focus on the date.
TEST(frmAllenamentiSalvataggi, ProgrammeDateIsStoredOnlyWhole)
{
    struct Case
    {
        const char *keys;
        QString shown;
        QString stored; // empty: refused with the message
        QString message;
    };
    const QString invalid = "La data dell'allenamento non è valida.";
    const std::vector<Case> cases = {
        {"31022026", "28/02/2026", "2026-02-28", {}},
        {"10032026", "10/03/2026", "2026-03-10", {}},
        {"1505202", "15/05/202", "", invalid},
        {"15052", "15/05/2", "", invalid},
        {"1505", "15/05", "", invalid},
        {"", "", "", "Manca la data dell'allenamento."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        compose(e);
        w.medField[1]->setValue(QString());
        auto *edit = w.medField[1]->findChild<QLineEdit *>();
        edit->setFocus();
        QTest::keyClicks(edit, c.keys);
        ASSERT_EQ(w.medField[1]->Value(), c.shown);
        const QString before = tables(e);
        Boxes boxes(c.stored.isEmpty() ? QStringList{"Ok"} : QStringList{});
        e.press(4);
        if (c.stored.isEmpty()) {
            EXPECT_EQ(boxes.messages, QStringList{c.message});
            EXPECT_EQ(tables(e), before);
            EXPECT_EQ(w.iModo, 4);
            EXPECT_EQ(w.medField[1]->Value(), c.shown);
            e.activate();
            EXPECT_EQ(e.focus(), "medField1");
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty());
            EXPECT_EQ(e.state.db.scalar("SELECT DataAllenamento FROM TestataAllenamenti WHERE NumeroAllenamento = 4")
                          .left(10),
                      c.stored);
        }
    }
}

// However the editor is closed, a programme not stored is never dropped unasked: "Sì" saves and
// closes, "No" closes without it, "Annulla" stays with everything as it was; in a new programme as
// in a changed one. With nothing pending it closes without a word.
TEST(frmAllenamentiSalvataggi, ClosingAsksAboutAProgrammeNotStored)
{
    enum Via { F10, CloseBox };
    struct Case
    {
        const char *name;
        std::function<void(EditorFixture &)> prepare;
        Via via;
        QStringList answers;
        bool asked, closed;
        int headers;         // stored afterwards
        QString minimoPrimo; // programme 1's first minimum load afterwards
    };
    const auto cambiaPrimo = [](EditorFixture &e) {
        mostraPrimo(e);
        e.w->medField[2]->setValue("25");
    };
    const std::vector<Case> cases = {
        {"new, F10, Sì", compose, F10, {"Sì"}, true, true, 4, "0.0"},
        {"new, F10, No", compose, F10, {"No"}, true, true, 3, "0.0"},
        {"new, F10, Annulla", compose, F10, {"Annulla"}, true, false, 3, "0.0"},
        {"new, close box, Sì", compose, CloseBox, {"Sì"}, true, true, 4, "0.0"},
        {"new, close box, No", compose, CloseBox, {"No"}, true, true, 3, "0.0"},
        {"new, close box, Annulla", compose, CloseBox, {"Annulla"}, true, false, 3, "0.0"},
        {"changed, F10, Sì in place", cambiaPrimo, F10, {"Sì", "No"}, true, true, 3, "25.0"},
        {"changed, F10, No", cambiaPrimo, F10, {"No"}, true, true, 3, "0.0"},
        {"changed, F10, Annulla", cambiaPrimo, F10, {"Annulla"}, true, false, 3, "0.0"},
        {"changed, close box, Sì in place", cambiaPrimo, CloseBox, {"Sì", "No"}, true, true, 3, "25.0"},
        {"changed, close box, Annulla", cambiaPrimo, CloseBox, {"Annulla"}, true, false, 3, "0.0"},
        {"new with nothing entered", [](EditorFixture &e) { e.nuovo(); }, CloseBox, {}, false, true, 3, "0.0"},
        {"shown unchanged", mostraPrimo, F10, {}, false, true, 3, "0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        c.prepare(e);
        const qint16 modo = e.w->iModo;
        const QString minimo = e.w->medField[2]->Value();
        Boxes boxes(c.answers);
        if (c.via == F10) {
            e.activate();
            e.w->medField[2]->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        } else {
            e.w->windowHandle()->close(); // what the close box and Alt+F4 ask
        }
        settle();
        EXPECT_EQ(!boxes.messages.isEmpty(), c.asked) << boxes.messages.join('|').toStdString();
        if (c.asked) {
            EXPECT_EQ(boxes.messages.value(0),
                      "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?");
        }
        EXPECT_EQ(e.w->isVisible(), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(e.w->iModo, modo) << "Annulla keeps everything";
            EXPECT_EQ(e.w->medField[2]->Value(), minimo);
        }
        EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), c.headers);
        EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 "
                                    "AND FlagAllenamento = '0'"),
                  c.minimoPrimo);
    }
}

// The unloading percentage is stored as a whole number from 0 to 100: one beyond (the column's size
// included) is refused with the workout named, the tab shown and the figure kept, and nothing is
// written.
TEST(frmAllenamentiSalvataggi, UnloadingPercentageBeyondTheColumnIsRefused)
{
    struct Case
    {
        int tab;
        const char *keys;
        QString stored; // empty: refused
    };
    const std::vector<Case> cases = {
        {0, "70000", ""},
        {2, "32768", ""},
        {0, "32767", ""},
        {0, "101", ""},
        {0, "100", "100"},
        {0, "25", "25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        compose(e);
        kxTBox *field = w.medField[4 * c.tab + 5];
        w.SSTab1->setCurrentIndex(c.tab);
        auto *edit = field->findChild<QLineEdit *>();
        edit->setFocus();
        QTest::keyClicks(edit, c.keys);
        const QString shown = field->Text();
        const QString before = tables(e);
        Boxes boxes(c.stored.isEmpty() ? QStringList{"Ok"} : QStringList{});
        e.press(4);
        if (c.stored.isEmpty()) {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0], QString("Allenamento %1: \"% Scarico\" %2 è fuori dai limiti (da 0 a 100).")
                                          .arg(c.tab + 1)
                                          .arg(shown));
            EXPECT_EQ(tables(e), before);
            EXPECT_EQ(w.iModo, 4);
            EXPECT_EQ(w.SSTab1->currentIndex(), c.tab);
            EXPECT_EQ(field->Text(), shown);
            e.activate();
            EXPECT_EQ(e.focus(), QString("medField%1").arg(4 * c.tab + 5));
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('|').toStdString();
            EXPECT_EQ(e.state.db.scalar(QString("SELECT PercentualeScarico FROM DettaglioAllenamenti WHERE "
                                                "NumeroAllenamento = 4 AND FlagAllenamento = '%1'")
                                            .arg(c.tab)),
                      c.stored);
        }
    }
}
