// Every row the coach composed in the programme editor counts, or the coach is told: a row after an
// empty row is named at "Salva" and "Visione" (the computation reads a workout's leading rows only),
// an exercise number the archive does not hold is refused where it is typed, and a row holding values
// but no exercise is not saved as an empty row.
#include "GridFixture.h"
#include "PersistenzaFixture.h"
#include "Settle.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/OperazioniRighe.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "forms/DataGrid.h"
#include "training/frmShowAll.h"

#include <QTabBar>
#include <functional>

namespace {

constexpr int kSalva = 4;
constexpr int kVisione = 5;

const QString kDomandaSalva =
    "Le righe dopo una riga vuota restano fuori dai calcoli (visione, scheda e totali):\n"
    "Allenamento 1: riga 3 (la riga 2 è vuota)\n"
    "Allenamento 3: righe 5, 6 (la riga 2 è vuota)\n"
    "Salvare comunque?";

void riga(frmAllenamenti &w, int t, int r, qint16 ese, const QString &desEse)
{
    clsRecord &x = w.objSeduteMaschera[t].Item(modKorlib::ChiaveRiga(r));
    x.setnumEse(ese);
    x.setdesEse(desEse);
    x.setUM("KG");
    x.setCarico("005000");
    x.setnumQua(3);
    x.setdesQua("IPERT");
}

// The composed programme (workouts 1, 3 and 6 from their first row) with rows after a gap: row 3 of
// workout 1 and rows 5 and 6 of workout 3.
void conVuoti(EditorFixture &e)
{
    compose(e);
    riga(*e.w, 0, 3, 4, "Lat machine");
    riga(*e.w, 2, 5, 2, "Squat");
    riga(*e.w, 2, 6, 5, "Leg press");
    e.w->setRigheDaSalvare(true);
    e.w->AggiornaGriglia();
}

QString esercizi(EditorFixture &e, int numero, int t)
{
    return e.state.db.scalar(QString("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = %1 AND "
                                     "FlagAllenamento = '%2'")
                                 .arg(numero)
                                 .arg(t));
}

// The program-wide state the linear viewer reads, as the program has it once started.
void statoVisione()
{
    for (auto &s : modStd::objSedute)
        s = std::make_unique<clsAllenamento>();
    modStd::objRiga = std::make_unique<clsRecord>();
    modKorlib::AllenamentoEspanso = {};
    modKorlib::InizializzaPeriodizzazioni();
    modKorlib::sFormulaQta.clear();
    modKorlib::sFormulaInt.clear();
}

// The viewer's grid rows, their cells joined by "|".
QStringList righeVisione(const frmShowAll &f)
{
    QStringList out;
    for (int r = 0; r < f.DBGrid1->Rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < 13; ++c)
            celle << f.DBGrid1->cellText(r, c);
        out << celle.join('|');
    }
    return out;
}

// The linear viewer opened as the program opens it, counted, and read once it shows the programme.
frmAllenamenti::Apertura visioneAperta(int &aperture, const std::function<void(const frmShowAll &)> &leggi)
{
    return [&aperture, leggi](frmAllenamenti &editor) {
        ++aperture;
        auto f = std::make_unique<frmShowAll>(editor.ProgrammaCorrente());
        f->show();
        settle();
        leggi(*f);
    };
}

const QString kPerRighe =
    "Le righe dopo una riga vuota restano fuori dai calcoli (visione, scheda e totali):\n";
const QString kPerAllenamenti =
    "Gli allenamenti dopo un allenamento con la riga 1 vuota restano fuori dai calcoli (visione, scheda e totali):\n";
const QString kPerEntrambi = "Le righe dopo una riga vuota e gli allenamenti dopo un allenamento con la riga 1 vuota "
                             "restano fuori dai calcoli (visione, scheda e totali):\n";

// The workout's tab, clicked.
void scheda(GridFixture &e, int t)
{
    QTabBar *schede = e.w->SSTab1->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(t).center());
    settle();
}

// Row r of workout t, clicked in its exercise cell, then the grid menu's entry of Ctrl+letter.
void menuRiga(GridFixture &e, int t, int r, Qt::Key lettera)
{
    scheda(e, t);
    QTest::mouseClick(e.cell(r, GrigliaAllenamento::EsN)->focusProxy(), Qt::LeftButton);
    settle();
    e.key(lettera, Qt::ControlModifier);
}

// The exercise typed in row r of workout t.
void digita(GridFixture &e, int t, int r, const QString &esercizio)
{
    scheda(e, t);
    QTest::mouseClick(e.cell(r, GrigliaAllenamento::EsN)->focusProxy(), Qt::LeftButton);
    settle();
    e.type(esercizio);
    e.key(Qt::Key_Tab);
}

// Gaps a coach makes in the composed programme (workouts 1 to 6, each in its row 1), with what the
// box names, where "No" leaves the coach (tab, row) and how many workouts the viewer computes.
struct Vuoto
{
    const char *name;
    std::function<void(GridFixture &)> componi;
    QString elenco; // the box without its question; empty: nothing is asked
    int scheda, riga;
    int sedute;
};

const Vuoto kVuoti[] = {
    {"the row of workout 2 deleted",
     [](GridFixture &e) { menuRiga(e, 1, 1, Qt::Key_D); },
     kPerAllenamenti + "Allenamento 3: tutte le righe (la riga 1 dell'allenamento 2 è vuota)\n"
                       "Allenamento 4: tutte le righe (la riga 1 dell'allenamento 2 è vuota)\n"
                       "Allenamento 5: tutte le righe (la riga 1 dell'allenamento 2 è vuota)\n"
                       "Allenamento 6: tutte le righe (la riga 1 dell'allenamento 2 è vuota)",
     1, 1, 1},
    {"the row of workout 3 deleted, the tab the coach is on",
     [](GridFixture &e) { menuRiga(e, 2, 1, Qt::Key_D); },
     kPerAllenamenti + "Allenamento 4: tutte le righe (la riga 1 dell'allenamento 3 è vuota)\n"
                       "Allenamento 5: tutte le righe (la riga 1 dell'allenamento 3 è vuota)\n"
                       "Allenamento 6: tutte le righe (la riga 1 dell'allenamento 3 è vuota)",
     2, 1, 2},
    {"an empty row inserted over row 1 of workout 5",
     [](GridFixture &e) { menuRiga(e, 4, 1, Qt::Key_I); },
     kPerEntrambi + "Allenamento 5: riga 2 (la riga 1 è vuota)\n"
                    "Allenamento 6: tutte le righe (la riga 1 dell'allenamento 5 è vuota)",
     4, 1, 4},
    {"row 3 of workout 1 after an empty row 2, and workout 6 after an emptied workout 5",
     [](GridFixture &e) {
         digita(e, 0, 3, "2");
         menuRiga(e, 4, 1, Qt::Key_D);
     },
     kPerEntrambi + "Allenamento 1: riga 3 (la riga 2 è vuota)\n"
                    "Allenamento 6: tutte le righe (la riga 1 dell'allenamento 5 è vuota)",
     0, 2, 4},
    {"workout 7 typed after an emptied workout 6",
     [](GridFixture &e) {
         digita(e, 6, 1, "2");
         menuRiga(e, 5, 1, Qt::Key_D);
     },
     kPerAllenamenti + "Allenamento 7: tutte le righe (la riga 1 dell'allenamento 6 è vuota)", 5, 1, 5},
    {"the last workout emptied", [](GridFixture &e) { menuRiga(e, 5, 1, Qt::Key_D); }, {}, 0, 0, 5},
    {"workout 7 typed in sequence", [](GridFixture &e) { digita(e, 6, 1, "2"); }, {}, 0, 0, 7},
};

// The composed programme with the case's gaps, as the coach leaves it: another tab current and the
// focus away from the grid.
void componi(GridFixture &e, const Vuoto &c)
{
    compose(e);
    e.w->setRigheDaSalvare(true);
    c.componi(e);
    scheda(e, 2);
    e.w->ssCmb[1]->setFocus(Qt::OtherFocusReason);
    settle();
}

// The workout texts the window holds, as they are stored.
QStringList testiMostrati(EditorFixture &e)
{
    QStringList out;
    for (const clsAllenamento &s : e.w->objSeduteMaschera)
        out << modKorlib::EserciziInTesto(s, modKorlib::tFormaNumeri::Allenamento).value_or("#");
    return out;
}

QStringList testiSalvati(EditorFixture &e, int numero)
{
    QStringList out;
    for (int t = 0; t < 7; ++t)
        out << esercizi(e, numero, t);
    return out;
}

const QString kPerPeriodizzazione =
    "Gli allenamenti che la periodizzazione non legge restano fuori dai calcoli (visione, scheda e totali):\n";
const QString kPerRigheEPeriodizzazione = "Le righe dopo una riga vuota e gli allenamenti che la periodizzazione non "
                                          "legge restano fuori dai calcoli (visione, scheda e totali):\n";

// The lines naming workouts `da` to `a` (1 to 7), which the periodisation shown as `testo` leaves out.
QString fuoriCiclo(int da, int a, const QString &testo)
{
    QStringList righe;
    for (int t = da; t <= a; ++t)
        righe << QString("Allenamento %1: tutte le righe (la periodizzazione \"%2\" legge solo l'allenamento 1)")
                     .arg(t)
                     .arg(testo);
    return righe.join('\n');
}

// The composed programme's workouts from `da` on (1 to 7) emptied, as "Cancella Allenamento" leaves them.
void svuotaDa(GridFixture &e, int da)
{
    for (int t = da - 1; t < 7; ++t)
        modKorlib::AzzeraAllenamento(e.w->objSeduteMaschera[t]);
    e.w->AggiornaGriglia();
}

// A "Composto" programme given a periodisation whose micro-cycle is one training (14 or below, which
// the list offers whatever the cyclicity of a programme not picked again): what the box names, where
// "No" leaves the coach (row 0: on the periodisation; else the row's exercise on the workout's tab)
// and how many workouts the viewer computes.
struct Ciclo
{
    const char *name;
    QString periodizzazione;
    std::function<void(GridFixture &)> componi; // on the composed programme
    QString elenco; // the box without its question; empty: nothing is asked
    int scheda, riga;
    int sedute;
};

const Ciclo kCicli[] = {
    {"row 3 of workout 2 after its empty row 2, under 3 trainings", "00013",
     [](GridFixture &e) {
         svuotaDa(e, 3);
         riga(*e.w, 1, 3, 4, "Lat machine");
     },
     kPerPeriodizzazione + fuoriCiclo(2, 2, "3 sedute - Serie crescenti rapide"), 2, 0, 1},
    {"the same under 3 micro-cycles, which read workout 2", "00015",
     [](GridFixture &e) {
         svuotaDa(e, 3);
         riga(*e.w, 1, 3, 4, "Lat machine");
     },
     kPerRighe + "Allenamento 2: riga 3 (la riga 2 è vuota)", 1, 2, 2},
    {"six workouts in sequence under 36 trainings", "00001", [](GridFixture &) {},
     kPerPeriodizzazione + fuoriCiclo(2, 6, "36 sedute - Lineare lunga"), 2, 0, 1},
    {"row 3 of workout 1 after its empty row 2 and five workouts after it, under 4 trainings", "00010",
     [](GridFixture &e) { riga(*e.w, 0, 3, 4, "Lat machine"); },
     kPerRigheEPeriodizzazione + "Allenamento 1: riga 3 (la riga 2 è vuota)\n" +
         fuoriCiclo(2, 6, "4 sedute - Serie crescenti brevi"),
     0, 2, 1},
    {"workout 7 alone after workout 1, under 12 trainings", "00004",
     [](GridFixture &e) {
         svuotaDa(e, 2);
         riga(*e.w, 6, 1, 4, "Lat machine");
     },
     kPerPeriodizzazione + fuoriCiclo(7, 7, "12 sedute - Lineare intensiva"), 2, 0, 1},
    {"workout 1 alone under 3 trainings", "00013", [](GridFixture &e) { svuotaDa(e, 2); }, {}, 2, 0, 1},
};

// True when the focus is where the case leaves the coach.
bool fuocoDelCaso(GridFixture &e, const Ciclo &c)
{
    if (c.riga != 0)
        return e.focused() == QString("%1,1").arg(c.riga);
    QWidget *f = QApplication::focusWidget();
    return f && (f == e.w->ssCmb[3] || e.w->ssCmb[3]->isAncestorOf(f));
}

} // namespace

// "Salva" names the rows after an empty row and the workouts after an empty workout in one box and
// asks; "No" stores nothing and shows the first gap, "Sì" stores every workout as composed.
TEST(RigheEscluse, SalvaNamesTheWorkoutsAfterAnEmptyWorkout)
{
    for (const Vuoto &c : kVuoti) {
        for (const bool salva : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (salva ? ": Sì" : ": No"));
            if (c.elenco.isEmpty() && !salva)
                continue;
            GridFixture e;
            componi(e, c);
            const QString prima = instantanea(e);
            const QStringList composti = testiMostrati(e);
            Boxes boxes(c.elenco.isEmpty() ? QStringList{} : QStringList{salva ? "Sì" : "No"});
            e.press(kSalva);
            EXPECT_EQ(boxes.messages,
                      c.elenco.isEmpty() ? QStringList{} : QStringList{c.elenco + "\nSalvare comunque?"});
            if (!salva) {
                EXPECT_EQ(instantanea(e), prima);
                EXPECT_EQ(e.w->iModo, frmAllenamenti::Nuovo);
                EXPECT_EQ(e.w->SSTab1->currentIndex(), c.scheda);
                e.activate();
                EXPECT_EQ(e.focused(), QString("%1,1").arg(c.riga));
                EXPECT_EQ(e.cell(c.riga, GrigliaAllenamento::EsN)->Text(), "");
                continue;
            }
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), 4);
            EXPECT_EQ(testiSalvati(e, 4), composti);
        }
    }
}

// "Visione" of a stored programme asks the same before the viewer opens. "Sì" opens the viewer,
// which computes the workouts before the first empty one; "No" opens nothing and puts the coach on
// the first gap, though the programme is only shown (the qualification, where the editor puts a
// shown programme's focus when it is active again, does not take it back). Showing another workout
// there is what a click on its tab does: the programme shown goes to modify mode.
TEST(RigheEscluse, VisioneNamesTheWorkoutsAfterAnEmptyWorkout)
{
    for (const Vuoto &c : kVuoti) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        statoVisione();
        QString titolo;
        int aperture = 0;
        frmAllenamenti::apriVisioneLineare =
            visioneAperta(aperture, [&](const frmShowAll &f) { titolo = f.windowTitle(); });
        componi(e, c);
        {
            Boxes boxes(c.elenco.isEmpty() ? QStringList{} : QStringList{"Sì"});
            e.press(kSalva);
        }
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        const QString domanda = c.elenco + "\nAprire comunque la visione?";
        {
            Boxes boxes(c.elenco.isEmpty() ? QStringList{} : QStringList{"Sì"});
            e.press(kVisione);
            EXPECT_EQ(boxes.messages, c.elenco.isEmpty() ? QStringList{} : QStringList{domanda});
        }
        EXPECT_EQ(aperture, 1);
        EXPECT_EQ(modKorlib::AllenamentoEspanso.NumSedute, c.sedute);
        // The caption names the workout of the cycle when there are two or more.
        EXPECT_EQ(titolo.contains(" - Sed. "), c.sedute >= 2) << titolo.toStdString();
        if (c.sedute >= 2)
            EXPECT_TRUE(titolo.contains(QString(" - Sed. 1/%1 - ").arg(c.sedute))) << titolo.toStdString();
        if (c.elenco.isEmpty()) {
            frmAllenamenti::apriVisioneLineare = nullptr;
            continue;
        }

        e.activate();
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        ASSERT_EQ(e.w->SSTab1->currentIndex(), 2);
        const QString salvato = instantanea(e);
        Boxes boxes({"No"});
        e.press(kVisione);
        EXPECT_EQ(boxes.messages, QStringList{domanda});
        EXPECT_EQ(aperture, 1);
        EXPECT_EQ(e.w->SSTab1->currentIndex(), c.scheda);
        EXPECT_EQ(e.w->iModo, c.scheda == 2 ? frmAllenamenti::Visualizzato : frmAllenamenti::Modifica);
        e.activate();
        EXPECT_EQ(e.focused(), QString("%1,1").arg(c.riga));
        EXPECT_EQ(e.cell(c.riga, GrigliaAllenamento::EsN)->Text(), "");
        EXPECT_EQ(instantanea(e), salvato);
        frmAllenamenti::apriVisioneLineare = nullptr;
    }
}

// The box counts the workouts as the computation reads them, periodisation included: under one of 14
// or below every workout after the first that holds an exercise is named whole, in the same box as
// the rows after a gap. "No" stores nothing, opens nothing and leaves the coach where the first of
// them is mended (the periodisation, or the empty row); "Sì" stores every workout as composed, and
// the viewer computes workout 1 alone.
TEST(RigheEscluse, APeriodisationOfOneTrainingNamesTheOtherWorkouts)
{
    for (const Ciclo &c : kCicli) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        statoVisione();
        QStringList visto;
        QString titolo;
        int aperture = 0;
        frmAllenamenti::apriVisioneLineare = visioneAperta(aperture, [&](const frmShowAll &f) {
            visto = righeVisione(f);
            titolo = f.windowTitle();
        });
        compose(e);
        e.w->setRigheDaSalvare(true);
        c.componi(e);
        scegli(e, 3, c.periodizzazione);
        scheda(e, 2);
        e.w->ssCmb[1]->setFocus(Qt::OtherFocusReason);
        settle();
        const QStringList composti = testiMostrati(e);
        const QStringList risposte = c.elenco.isEmpty() ? QStringList{} : QStringList{"No", "Sì"};
        for (const QString &risposta : risposte) {
            SCOPED_TRACE(risposta.toStdString() + " at Salva");
            const QString prima = instantanea(e);
            Boxes boxes({risposta});
            e.press(kSalva);
            EXPECT_EQ(boxes.messages, QStringList{c.elenco + "\nSalvare comunque?"});
            if (risposta == "Sì")
                break;
            EXPECT_EQ(instantanea(e), prima);
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Nuovo);
            EXPECT_EQ(e.w->SSTab1->currentIndex(), c.scheda);
            e.activate();
            EXPECT_TRUE(fuocoDelCaso(e, c)) << e.focused().toStdString();
        }
        if (c.elenco.isEmpty()) {
            Boxes none;
            e.press(kSalva);
        }
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(testiSalvati(e, 4), composti);
        EXPECT_EQ(e.state.db.scalar("SELECT Periodizzazione FROM TestataAllenamenti WHERE NumeroAllenamento = 4"),
                  c.periodizzazione);

        const QString domanda = c.elenco + "\nAprire comunque la visione?";
        for (const QString &risposta : risposte) {
            SCOPED_TRACE(risposta.toStdString() + " at Visione");
            e.activate();
            e.w->ssCmb[1]->setFocus(Qt::OtherFocusReason);
            const QString salvato = instantanea(e);
            Boxes boxes({risposta});
            e.press(kVisione);
            EXPECT_EQ(boxes.messages, QStringList{domanda});
            if (risposta == "Sì")
                break;
            EXPECT_EQ(aperture, 0);
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(e.w->SSTab1->currentIndex(), c.scheda);
            e.activate();
            EXPECT_TRUE(fuocoDelCaso(e, c)) << e.focused().toStdString();
            EXPECT_EQ(instantanea(e), salvato);
        }
        if (c.elenco.isEmpty()) {
            Boxes none;
            e.press(kVisione);
        }
        EXPECT_EQ(aperture, 1);
        EXPECT_EQ(modKorlib::AllenamentoEspanso.NumSedute, c.sedute);
        EXPECT_EQ(titolo.contains(" - Sed. "), c.sedute >= 2) << titolo.toStdString();
        // Training 1 is workout 1 as computed: its first row, whatever the workouts after it hold.
        ASSERT_EQ(visto.size(), 1) << visto.join('\n').toStdString();
        EXPECT_TRUE(visto[0].contains("Panca piana")) << visto[0].toStdString();
        frmAllenamenti::apriVisioneLineare = nullptr;
    }
}

// "Salva" names the rows after a gap in one box and asks; "No" stores nothing and shows the first
// gap, "Sì" stores every row as composed.
TEST(RigheEscluse, SalvaNamesTheRowsAfterAGap)
{
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "Sì" : "No");
        GridFixture e;
        conVuoti(e);
        e.w->SSTab1->setCurrentIndex(5);
        const QString prima = instantanea(e);
        Boxes boxes({salva ? "Sì" : "No"});
        e.press(kSalva);
        EXPECT_EQ(boxes.messages, QStringList{kDomandaSalva});
        EXPECT_EQ(boxes.titles, QStringList{modStd::sTitolo});
        if (!salva) {
            EXPECT_EQ(instantanea(e), prima);
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Nuovo);
            EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
            e.activate();
            EXPECT_EQ(e.focused(), "2,1");
            continue;
        }
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), 4);
        EXPECT_TRUE(esercizi(e, 4, 0).contains("004#Lat machine#"));
        EXPECT_TRUE(esercizi(e, 4, 2).contains("002#Squat#"));
        EXPECT_TRUE(esercizi(e, 4, 2).contains("005#Leg press#"));
    }
}

// Without a gap nothing is asked, whatever the workouts hold after their last row.
TEST(RigheEscluse, RowsInSequenceAskNothing)
{
    EditorFixture e;
    compose(e);
    riga(*e.w, 0, 2, 4, "Lat machine");
    riga(*e.w, 0, 20, 2, "Squat");
    for (int r = 3; r < 20; ++r)
        riga(*e.w, 0, r, 5, "Leg press");
    e.w->setRigheDaSalvare(true);
    Boxes none;
    e.press(kSalva);
    EXPECT_EQ(none.messages, QStringList{});
    EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
}

// "Visione" of a stored programme with a gap names the rows before the viewer opens: "No" opens
// nothing, "Sì" opens the viewer, which computes the rows before the gap only.
TEST(RigheEscluse, VisioneNamesThemBeforeTheViewerOpens)
{
    EditorFixture e;
    statoVisione();
    QStringList visto;
    int aperture = 0;
    frmAllenamenti::apriVisioneLineare =
        visioneAperta(aperture, [&](const frmShowAll &f) { visto = righeVisione(f); });
    conVuoti(e);
    {
        Boxes boxes({"Sì"});
        e.press(kSalva);
    }
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    ASSERT_TRUE(e.w->SSPanel1->isEnabled(kVisione));
    QString domanda = kDomandaSalva;
    domanda.replace("Salvare comunque?", "Aprire comunque la visione?");
    {
        Boxes boxes({"No"});
        e.press(kVisione);
        EXPECT_EQ(boxes.messages, QStringList{domanda});
        EXPECT_EQ(aperture, 0);
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    }
    {
        Boxes boxes({"Sì"});
        e.press(kVisione);
        EXPECT_EQ(boxes.messages, QStringList{domanda});
        EXPECT_EQ(aperture, 1);
    }
    // Workout 1 as computed: its first row; row 3, after the gap, is not there.
    ASSERT_EQ(visto.size(), 1) << visto.join('\n').toStdString();
    EXPECT_TRUE(visto[0].contains("Panca piana")) << visto[0].toStdString();
    frmAllenamenti::apriVisioneLineare = nullptr;
}

// The pyramidal viewer is asked for in the same way; "No" puts the coach on the empty row.
TEST(RigheEscluse, VisioneOfAPyramidalProgrammeAsksToo)
{
    GridFixture e;
    int aperture = 0;
    frmAllenamenti::apriVisionePiramidale = [&](frmAllenamenti &) { ++aperture; };
    e.w->ssCmb[0]->setValue("00002");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 3);
    riga(*e.w, 0, 1, 1, "Panca piana");
    riga(*e.w, 0, 4, 4, "Lat machine");
    ASSERT_TRUE(e.w->SSPanel1->isEnabled(kVisione));
    for (const char *risposta : {"No", "Sì"}) {
        Boxes boxes({risposta});
        e.press(kVisione);
        EXPECT_EQ(boxes.messages, QStringList{"Le righe dopo una riga vuota restano fuori dai calcoli (visione, scheda e "
                                           "totali):\nAllenamento 1: riga 4 (la riga 2 è vuota)\nAprire comunque la "
                                           "visione?"});
        if (QString(risposta) == "No") {
            EXPECT_EQ(aperture, 0);
            e.activate();
            EXPECT_EQ(e.focused(), "2,1");
        }
    }
    EXPECT_EQ(aperture, 1);
    frmAllenamenti::apriVisionePiramidale = nullptr;
}

// An exercise number the archive does not hold is refused where it is typed, however the cell is
// left: one line says so, the cell keeps the focus and the number, the row keeps its exercise and
// nothing is stored; a blank or 0 leaves the row without an exercise.
TEST(RigheEscluse, AnUnknownExerciseIsRefusedInTheGrid)
{
    const QString kRifiuto = "L'esercizio 777 non è in archivio.";
    struct Case { const char *name; std::function<void(GridFixture &)> lascia; };
    const Case cases[] = {
        {"Tab", [](GridFixture &e) { e.key(Qt::Key_Tab); }},
        {"Enter", [](GridFixture &e) { e.key(Qt::Key_Return); }},
        {"Down", [](GridFixture &e) { e.key(Qt::Key_Down); }},
        {"a click on another row", [](GridFixture &e) {
             QTest::mouseClick(e.cell(5, GrigliaAllenamento::AtN)->focusProxy(), Qt::LeftButton);
             settle();
         }},
        {"a click on another workout", [](GridFixture &e) {
             QTabBar *schede = e.w->SSTab1->tabBar();
             QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(2).center());
             settle();
         }},
        {"Salva", [](GridFixture &e) { e.press(kSalva); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        compose(e);
        const QString prima = instantanea(e);
        e.focusCell(1, GrigliaAllenamento::EsN);
        e.type("777");
        {
            MessageAnswers box({"Ok"});
            c.lascia(e);
            settle();
            EXPECT_EQ(box.messages, QStringList{kRifiuto});
        }
        EXPECT_EQ(e.focused(), "1,1");
        EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
        EXPECT_EQ(e.cell(1, GrigliaAllenamento::EsN)->Text(), "777");
        EXPECT_EQ(e.row(0, 1).numEse(), 1);
        EXPECT_EQ(e.row(0, 1).desEse(), "Panca piana");
        EXPECT_EQ(instantanea(e), prima);
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Nuovo);

        // Mended, the row takes the exercise and is stored with it.
        e.cell(1, GrigliaAllenamento::EsN)->setValue(QString());
        e.type("2");
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.row(0, 1).desEse(), "Squat");
        Boxes none;
        e.press(kSalva);
        EXPECT_EQ(none.messages, QStringList{});
        EXPECT_TRUE(esercizi(e, 4, 0).startsWith("002#Squat#")) << esercizi(e, 4, 0).toStdString();
    }
}

// A row whose exercise has left the archive since it was stored keeps it: passing through its cell
// neither refuses it nor empties the row.
TEST(RigheEscluse, AStoredExerciseGoneFromTheArchiveStays)
{
    GridFixture e;
    compose(e);
    e.setRow(0, 2, 77, "KG", "005000", "Esercizio tolto");
    e.focusCell(2, GrigliaAllenamento::EsN);
    EXPECT_EQ(e.cell(2, GrigliaAllenamento::EsN)->Text(), "077");
    MessageAnswers none;
    e.key(Qt::Key_Tab);
    EXPECT_EQ(none.messages, QStringList{});
    EXPECT_EQ(e.focused(), "2,3");
    EXPECT_EQ(e.row(0, 2).numEse(), 77);
    EXPECT_EQ(e.row(0, 2).desEse(), "Esercizio tolto");
}

// A blank or zero exercise number is no exercise: the row's exercise goes, without a word.
TEST(RigheEscluse, ABlankOrZeroExerciseEmptiesTheNumber)
{
    for (const char *digitato : {"0", "000", " "}) {
        SCOPED_TRACE(digitato);
        GridFixture e;
        compose(e);
        e.focusCell(1, GrigliaAllenamento::EsN);
        e.type(digitato);
        MessageAnswers none;
        e.key(Qt::Key_Tab);
        EXPECT_EQ(none.messages, QStringList{});
        EXPECT_EQ(e.focused(), "1,3");
        EXPECT_EQ(e.row(0, 1).numEse(), 0);
        EXPECT_EQ(e.cell(1, GrigliaAllenamento::Esercizio)->Text(), "");
    }
}

// A row holding values but no exercise would be stored as an empty row: "Salva" refuses it, naming
// it, and shows it; nothing is stored.
TEST(RigheEscluse, SalvaRefusesARowWithoutExercise)
{
    struct Case { const char *name; int t, r; std::function<void(GridFixture &)> componi; QString avviso; };
    const Case cases[] = {
        {"equipment typed in an empty row", 0, 2,
         [](GridFixture &e) {
             e.focusCell(2, GrigliaAllenamento::AtN);
             e.type("3");
             e.key(Qt::Key_Tab);
         },
         "Allenamento 1, riga 2: manca l'esercizio, ma la riga contiene altri dati. Indicare l'esercizio o "
         "svuotare la riga."},
        {"the exercise of a full row cleared", 2, 1,
         [](GridFixture &e) {
             e.w->SSTab1->setCurrentIndex(2);
             e.focusCell(1, GrigliaAllenamento::EsN);
             e.type(" ");
             e.key(Qt::Key_Tab);
         },
         "Allenamento 3, riga 1: manca l'esercizio, ma la riga contiene altri dati. Indicare l'esercizio o "
         "svuotare la riga."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        compose(e);
        c.componi(e);
        e.w->SSTab1->setCurrentIndex(5);
        const QString prima = instantanea(e);
        Boxes boxes({"Ok"});
        e.press(kSalva);
        EXPECT_EQ(boxes.messages, QStringList{c.avviso});
        EXPECT_EQ(instantanea(e), prima);
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Nuovo);
        EXPECT_EQ(e.w->SSTab1->currentIndex(), c.t);
        e.activate();
        EXPECT_EQ(e.focused(), QString("%1,1").arg(c.r));
    }
}
