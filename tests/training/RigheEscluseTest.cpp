// Every row the coach composed in the programme editor counts, or the coach is told: a row after an
// empty row is named at "Salva" and "Visione" (the computation reads a workout's leading rows only),
// an exercise number the archive does not hold is refused where it is typed, and a row holding values
// but no exercise is not saved as an empty row.
#include "GridFixture.h"
#include "PersistenzaFixture.h"
#include "Settle.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "forms/DataGrid.h"
#include "training/frmShowAll.h"

#include <QTabBar>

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

} // namespace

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
    frmAllenamenti::apriVisioneLineare = [&](frmAllenamenti &editor) {
        ++aperture;
        auto f = std::make_unique<frmShowAll>(editor.ProgrammaCorrente());
        f->show();
        settle();
        visto = righeVisione(*f);
    };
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

// The pyramidal viewer is asked for in the same way.
TEST(RigheEscluse, VisioneOfAPyramidalProgrammeAsksToo)
{
    EditorFixture e;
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
