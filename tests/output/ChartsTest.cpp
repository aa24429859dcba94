// The charts of one training and the annual chart: what each draws from the expanded training and
// the viewers' state, the windows' series, and the keys (F10 prints the window once, a failing
// printer is told once, Esc closes).
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/StatoVisione.h"
#include "core/frmMsgBox.h"
#include "output/DatiGrafici.h"
#include "output/PuntiAnnuali.h"
#include "output/frmGrpCarico.h"
#include "output/frmGrpPerAnn.h"
#include "output/frmGrpPeriod.h"
#include "output/frmGrpQualita.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTest>
#include <gtest/gtest.h>

using modKorlib::AllenamentoEspanso;

namespace {

// One line of a workout, carried by seduta into the expanded training's arrays: repetitions,
// series, computed load, exercise description and quality number, whose name is built as "Q" plus
// the number.
struct Linea
{
    qint16 ripetizioni, serie;
    double carico;
    const char *esercizio;
    qint16 qualita;
};

// Workout w of the expanded training holds these lines; every other workout holds decoys.
void seduta(int w, const std::vector<Linea> &linee)
{
    // The expanded training is one global shared by every test, so it is reset whole before each
    // workout is laid in.
    AllenamentoEspanso = {};
    // All seven workouts get three rows of decoy values (99, "altro", 77), so a reader that looks
    // at the wrong workout shows them and fails the comparison.
    for (int s = 0; s <= 6; ++s) {
        AllenamentoEspanso.NumRighe[s] = 3;
        for (int k = 1; k <= 20; ++k) {
            const int L = modKorlib::Linea(s, k);
            AllenamentoEspanso.Ripetizioni[L] = 99;
            AllenamentoEspanso.Serie[L] = 99;
            AllenamentoEspanso.CaricoCalcolato[L] = 99;
            AllenamentoEspanso.EsDescrizione[L] = "altro";
            AllenamentoEspanso.QNumb[L] = 77;
            AllenamentoEspanso.QName[L] = "altra";
        }
    }
    // Only workout w gets its row count from the given lines; with an empty list NumRighe[w] is 0
    // and its decoy slots stay unread.
    AllenamentoEspanso.SedutaCorrente = qint16(w);
    AllenamentoEspanso.NumRighe[w] = qint16(linee.size());
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const int L = modKorlib::Linea(w, int(k) + 1);
        AllenamentoEspanso.Ripetizioni[L] = linee[k].ripetizioni;
        AllenamentoEspanso.Serie[L] = linee[k].serie;
        AllenamentoEspanso.CaricoCalcolato[L] = linee[k].carico;
        AllenamentoEspanso.EsDescrizione[L] = linee[k].esercizio;
        AllenamentoEspanso.QNumb[L] = linee[k].qualita;
        AllenamentoEspanso.QName[L] = QString("Q%1").arg(linee[k].qualita);
    }
}

// Flattens chart columns to "label=value" strings so a whole expected list can be compared in
// order.
QStringList colonne(const std::vector<DatiGrafici::tColonna> &cc)
{
    QStringList out;
    for (const auto &c : cc)
        out << QString("%1=%2").arg(c.etichetta).arg(c.valore);
    return out;
}

// The bars of a chart window as "label=value".
QStringList barre(const frmGrafico &g)
{
    QStringList out;
    // Every series of the windows passed here is a bar series, and each bar set holds its one
    // value at index 0.
    for (QAbstractSeries *s : g.chart()->series())
        for (QBarSet *set : static_cast<QBarSeries *>(s)->barSets())
            out << QString("%1=%2").arg(set->label()).arg(set->at(0));
    return out;
}

// The lines of a chart window as "name: y1 y2 ...", x checked to run 1, 2, ...
QStringList linee(const frmGrafico &g)
{
    QStringList out;
    for (QAbstractSeries *s : g.chart()->series()) {
        // Used on windows whose series are all line series; each point's y is kept in order and x
        // is checked separately.
        auto *l = static_cast<QLineSeries *>(s);
        QStringList valori;
        for (int i = 0; i < l->count(); ++i) {
            EXPECT_EQ(l->at(i).x(), i + 1);
            valori << QString::number(l->at(i).y());
        }
        out << l->name() + ": " + valori.join(' ');
    }
    return out;
}

// The programme header the windows put in their chart title, as "Allenamento N°03 del 12/05/2008 -
// Sig: Rossi Marco".
ProgrammaCorrente programma()
{
    ProgrammaCorrente p;
    p.IDAllenamento = "03";
    p.Data = "12/05/2008";
    p.RagioneSociale = "Rossi Marco";
    return p;
}

} // namespace

// In linear mode a line's load is repetitions × series × load: 10×3×50 = 1500, 8×4×72.5 = 2320,
// 1×1×630 = 630 and 12×2×0 = 0, labelled by a two-place line number.
TEST(ChartData, LoadOfEachLineOfTheWorkoutShown)
{
    StatoVisione::sModoVisione = "Lineare";
    seduta(2, {{10, 3, 50, "Panca piana", 1}, {8, 4, 72.5, "Squat", 1}, {1, 1, 630, "Corsa", 2}, {12, 2, 0, "Addominali", 3}});
    EXPECT_EQ(colonne(DatiGrafici::CarichiEsercizi()),
              QStringList({"Es.  1 - Panca piana=1500", "Es.  2 - Squat=2320", "Es.  3 - Corsa=630",
                           "Es.  4 - Addominali=0"}));
    // A workout without lines gives no columns at all, even though the other workouts still hold
    // decoy rows.
    seduta(0, {});
    EXPECT_TRUE(DatiGrafici::CarichiEsercizi().empty());
}

// In pyramidal mode the lines come from workout 0 even when workout 3 is current. Each line sums
// its seven step loads times the step repetitions.
TEST(ChartData, PyramidalLoadSumsTheRoundedStepLoadsOfWorkoutZero)
{
    StatoVisione::sModoVisione = "Piramidale";
    seduta(3, {});
    AllenamentoEspanso.NumRighe[0] = 2;
    const qint16 percentuali[7] = {50, 55, 60, 65, 70, 75, 80};
    const qint16 ripetizioni[7] = {10, 8, 6, 4, 3, 2, 1};
    for (int k = 1; k <= 2; ++k) {
        AllenamentoEspanso.EsDescrizione[k] = k == 1 ? "Panca piana" : "Stacco";
        AllenamentoEspanso.CaricoMax[k] = k == 1 ? 100 : 40;
        AllenamentoEspanso.Arrotondamento[k] = 2.5;
        for (int p = 0; p < 7; ++p) {
            AllenamentoEspanso.PercentualiPiramide[modKorlib::IndicePiramide(k, p)] = percentuali[p];
            AllenamentoEspanso.RipetizioniPiramide[modKorlib::IndicePiramide(k, p)] = ripetizioni[p];
        }
    }
    // Line 2: 20, 22, 24, 26, 28, 30, 32 kg round to 20, 22.5, 25, 25, 27.5, 30, 32.5 by the 2.5 step.
    EXPECT_EQ(colonne(DatiGrafici::CarichiEsercizi()),
              QStringList({"Es.  1 - Panca piana=2000", "Es.  2 - Stacco=805"}));
    // The viewing mode is global and is put back to linear for the tests that follow.
    StatoVisione::sModoVisione = "Lineare";
}

// Quality columns count lines per quality number, in the order each number first appears. A line
// of quality 0 ends the count: {5,0,2,2} stops after the first line, and {0,4} gives nothing.
TEST(ChartData, QualitiesInTheOrderOfTheirFirstLine)
{
    StatoVisione::sModoVisione = "Lineare";
    struct Caso
    {
        std::vector<qint16> qualita;
        QStringList atteso;
    };
    std::vector<qint16> ventuno;
    QStringList venti;
    // Twenty-one distinct qualities, of which only the first twenty are expected as columns.
    for (qint16 q = 1; q <= 21; ++q) {
        ventuno.push_back(q);
        if (q <= 20)
            venti << QString("Q%1=1").arg(q);
    }
    const std::vector<Caso> casi = {
        {{5, 5, 2, 5}, {"Q5=3", "Q2=1"}},
        {{5, 0, 2, 2}, {"Q5=1"}},
        {{0, 4}, {}},
        {ventuno, venti},
    };
    for (const Caso &c : casi) {
        std::vector<Linea> linee;
        for (qint16 q : c.qualita)
            linee.push_back({1, 1, 1, "x", q});
        seduta(1, linee);
        EXPECT_EQ(colonne(DatiGrafici::ConteggioQualita()), c.atteso);
    }
}

TEST(ChartData, PeriodRowsAreTheTrainingsOfTheCycleUpTo36)
{
    // The periodisation tables are filled first, since the number of period rows is read from them
    // by code and session count.
    modKorlib::InizializzaPeriodizzazioni();
    for (std::size_t i = 0; i <= 36; ++i) {
        // Load i and time 100 − i make each row tell its own index. The expected last row {n, 100
        // − n, 0} shows that the rows read indices 1 to n.
        StatoVisione::dGraficoCarico[i] = double(i);
        StatoVisione::dGraficoTempo[i] = 100 - double(i);
        StatoVisione::dGraficoMetri[i] = 0;
    }
    struct Caso
    {
        qint16 codice, sedute;
        std::size_t righe;
    };
    // Code 1 gives 36 rows whether there are one or two sessions, code 15 with three sessions
    // gives 9, and code 4 gives 12.
    for (const Caso &c : {Caso{1, 1, 36}, Caso{15, 3, 9}, Caso{4, 1, 12}, Caso{1, 2, 36}}) {
        AllenamentoEspanso.CodicePeriodizzazione = c.codice;
        AllenamentoEspanso.NumSedute = c.sedute;
        const auto righe = DatiGrafici::RighePeriodo();
        ASSERT_EQ(righe.size(), c.righe) << c.codice;
        EXPECT_EQ(righe.back(), (DatiGrafici::tRiga{double(c.righe), 100 - double(c.righe), 0}));
    }
}

TEST(ChartData, AnnualPointsStopAtTheLastPositionKept)
{
    for (std::size_t i = 0; i <= 356; ++i) {
        modStampa::dQuantitaAnnuale[i] = double(i);
        modStampa::dIntensitaAnnuale[i] = double(i) / 2;
    }
    // Points run from index 1 to iPuntiAnnuali, capped at 356: a count of 400 still yields 356
    // rows, and 0 yields none.
    for (const auto &[punti, righe] : {std::pair<qint16, std::size_t>{0, 0}, {1, 1}, {356, 356}, {400, 356}}) {
        modStampa::iPuntiAnnuali = punti;
        const auto r = DatiGrafici::PuntiAnnuali();
        ASSERT_EQ(r.size(), righe);
        if (righe)
            EXPECT_EQ(r.back(), (DatiGrafici::tRiga{double(righe), double(righe) / 2}));
    }
    // The point count is global and is cleared so later tests start from no annual points.
    modStampa::iPuntiAnnuali = 0;
}

TEST(ChartWindows, EachDrawsItsSeriesUnderTheProgrammesTitle)
{
    ProgramState state;
    StatoVisione::sModoVisione = "Lineare";
    seduta(1, {{10, 3, 50, "Panca piana", 5}, {8, 4, 72.5, "Squat", 5}, {1, 1, 630, "Corsa", 2}});
    modKorlib::InizializzaPeriodizzazioni();
    AllenamentoEspanso.CodicePeriodizzazione = 15;
    AllenamentoEspanso.NumSedute = 1;
    // The period arrays are global, so they are zeroed before only index 2 gets load 100. Code 15
    // with one session then draws three points: Carico 0 100 0.
    StatoVisione::dGraficoCarico.fill(0);
    StatoVisione::dGraficoTempo.fill(0);
    StatoVisione::dGraficoMetri.fill(0);
    StatoVisione::dGraficoCarico[2] = 100;
    const QString titolo = QString::fromUtf8("Allenamento N°03 del 12/05/2008 - Sig: Rossi Marco");

    frmGrpCarico carico(programma());
    EXPECT_EQ(carico.windowTitle(), "Percentuali di Carico per Esercizio");
    EXPECT_EQ(carico.chart()->title(), titolo);
    EXPECT_EQ(barre(carico), QStringList({"Es.  1 - Panca piana=1500", "Es.  2 - Squat=2320", "Es.  3 - Corsa=630"}));
    EXPECT_TRUE(carico.chart()->legend()->isVisible());

    frmGrpQualita qualita(programma());
    EXPECT_EQ(qualita.windowTitle(), QString::fromUtf8("Grafico Qualità"));
    EXPECT_EQ(qualita.chart()->title(), titolo);
    // Two lines of quality 5 and one of quality 2 give Q5=2 and Q2=1, in first-appearance order.
    EXPECT_EQ(barre(qualita), QStringList({"Q5=2", "Q2=1"}));

    frmGrpPeriod periodo(programma());
    EXPECT_EQ(periodo.windowTitle(), "Grafico Periodizzazione");
    EXPECT_EQ(periodo.chart()->title(), titolo);
    EXPECT_EQ(linee(periodo), QStringList({"Carico: 0 100 0", "Tempo: 0 0 0", "Metri: 0 0 0"}));

    for (frmGrafico *g : std::initializer_list<frmGrafico *>{&carico, &qualita, &periodo}) {
        g->show();
        QApplication::processEvents();
        saveScreenshot(g, "34-" + g->objectName());
        // The chart must fit the shown window, with one pixel of slack at its bottom edge.
        EXPECT_TRUE(g->MSChart1->geometry().bottom() <= g->height() + 1) << g->objectName().toStdString();
    }

    seduta(1, {});
    frmGrpCarico vuoto(programma());
    // A workout of no lines still opens the load window, with an empty series.
    EXPECT_TRUE(barre(vuoto).isEmpty()) << "a workout without lines opens an empty chart";
}

TEST(ChartWindows, AnnualChartHasOneRowPerPoint)
{
    ProgramState state;
    // Index 1 is the first point read, so one point shows one value per line series.
    modStampa::dQuantitaAnnuale[1] = 40;
    modStampa::dIntensitaAnnuale[1] = 75;
    modStampa::iPuntiAnnuali = 1;
    frmGrpPerAnn g;
    EXPECT_EQ(g.windowTitle(), QString::fromUtf8("Periodizzazione Annuale"));
    EXPECT_EQ(linee(g), QStringList({QString::fromUtf8("Quantità: 40"), QString::fromUtf8("Intensità: 75")}));
    modStampa::iPuntiAnnuali = 0;
}

TEST(ChartWindows, F10PrintsThePictureOnceAndEscCloses)
{
    ProgramState state;
    seduta(0, {{10, 3, 50, "Panca piana", 5}});
    RecordingPrinter recorder;
    frmGrpCarico g(programma());
    g.show();
    QApplication::processEvents();
    // One F10 must begin exactly one print job, draw one image and end one document, and the
    // window stays open.
    QTest::keyClick(&g, Qt::Key_F10);
    const auto &d = recorder.device();
    EXPECT_EQ(d.ops(RecordingBackend::Kind::Begin).size(), 1u);
    ASSERT_EQ(d.ops(RecordingBackend::Kind::Image).size(), 1u);
    EXPECT_EQ(d.documentsEnded(), 1);
    EXPECT_TRUE(g.isVisible());
    const QRectF area = d.ops(RecordingBackend::Kind::Image)[0].rect;
    // The printed picture keeps the window's width-to-height ratio within 0.01.
    EXPECT_NEAR(area.width() / area.height(), double(g.width()) / g.height(), 0.01) << "the window's proportions";
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
}

TEST(ChartWindows, AFailingPrinterIsToldOnceAndTheWindowStaysOpen)
{
    ProgramState state;
    seduta(0, {});
    RecordingPrinter recorder;
    // The recording device fails when the image is drawn, so the print stops after the job has
    // begun.
    recorder.device().failAt(RecordingBackend::Kind::Image);
    frmGrpQualita g(programma());
    g.show();
    QApplication::processEvents();
    QStringList visti;
    // Each message box that opens within 3000 ms has its text recorded and is answered with Space
    // on its focused widget.
    ModalAnswerer risposta([&](QWidget *modal) {
        visti << static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox", 3000);
    QTest::keyClick(&g, Qt::Key_F10);
    // Exactly one message is shown, no document is left open or counted as ended, and the window
    // stays visible.
    EXPECT_EQ(visti.size(), 1);
    EXPECT_FALSE(recorder.printer().DocumentOpen());
    EXPECT_EQ(recorder.device().documentsEnded(), 0);
    EXPECT_TRUE(g.isVisible());
    g.close();
}
