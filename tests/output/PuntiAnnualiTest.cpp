// The points of the annual periodisation chart over programmes of the sample database.
#include "ProgramState.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "output/PuntiAnnuali.h"
#include "output/modStampa.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

using namespace modStampa;

namespace {

// Each test builds a Chart first: it owns the program state over the sample database and resets
// the shared workouts, row record and periodisations, so that CalcolaPuntiAnnuali never reads what
// an earlier test left.
struct Chart
{
    ProgramState state;
    Chart()
    {
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::InizializzaPeriodizzazioni();
    }
    bool exec(const QString &sql) { return state.db.exec(sql); }
    // A copy of the sample programme 1 (with its workout) under another number and periodisation.
    void programme(int number, const QString &periodisation)
    {
        // The header copy keeps every column of programme 1 but the number and the periodisation.
        // The detail copy brings the workout lines too, so the copy expands into the same
        // trainings.
        ASSERT_TRUE(exec(QString("INSERT INTO TestataAllenamenti SELECT %1, CodiceSoggetto, IDAllenamento,"
                                 " DataAllenamento, Qualifica, Ciclicita, '%2', Stampato, UltimoAllenamento,"
                                 " UserName, DataMod FROM TestataAllenamenti WHERE NumeroAllenamento = 1")
                             .arg(number).arg(periodisation)));
        ASSERT_TRUE(exec(QString("INSERT INTO DettaglioAllenamenti SELECT %1, FlagAllenamento, Tipologia, Specialita,"
                                 " CaricoMinimo, CaricoMassimo, CaricoLimite, PercentualeScarico, Esercizi, UserName,"
                                 " DataMod FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1")
                             .arg(number)));
    }
    // Counts the positions from 0 through kUltimoPuntoAnnuale, both ends included, where either
    // series is nonzero. A position with zero quantity and zero intensity counts as unwritten.
    int written() const
    {
        int n = 0;
        for (int i = 0; i <= kUltimoPuntoAnnuale; ++i)
            n += dQuantitaAnnuale[i] != 0 || dIntensitaAnnuale[i] != 0;
        return n;
    }
};

} // namespace

TEST(PuntiAnnuali, ProgrammesFollowEachOtherWithOneEmptyPosition)
{
    Chart c;
    c.programme(2, "00003"); // 18 trainings
    c.programme(3, "00002"); // 24 trainings
    c.programme(4, "00016"); // micro-cycles: no points
    // Trace: from count 0, programme 2's 18 trainings fill positions 1 to 18. The call returns 19,
    // the position left empty, and the next programme starts one past it.
    qint16 count = CalcolaPuntiAnnuali(2, 0);
    EXPECT_EQ(count, 19);
    EXPECT_EQ(iDaSeduta, 1);
    EXPECT_EQ(iASeduta, 18);
    EXPECT_EQ(modStd::sAtletaStampa, "Rossi Marco");
    for (int i = 1; i <= 18; ++i)
        EXPECT_GT(dQuantitaAnnuale[i], 0) << i;
    EXPECT_EQ(dQuantitaAnnuale[19], 0);

    // The snapshot lets the two calls below be checked to leave every point as it was, not only
    // the returned count.
    const auto before = dQuantitaAnnuale;
    EXPECT_EQ(CalcolaPuntiAnnuali(4, count), 19) << "a code above 14 adds nothing";
    EXPECT_EQ(CalcolaPuntiAnnuali(999, count), 19) << "a missing header adds nothing";
    EXPECT_EQ(dQuantitaAnnuale, before);

    // From 19, programme 3's 24 trainings take positions 20 to 43 and the gap falls at 44.
    count = CalcolaPuntiAnnuali(3, count);
    EXPECT_EQ(count, 44);
    for (int i = 20; i <= 43; ++i)
        EXPECT_GT(dQuantitaAnnuale[i], 0) << i;
    EXPECT_EQ(dQuantitaAnnuale[44], 0);
}

TEST(PuntiAnnuali, APyramidalProgrammeReservesNinePositions)
{
    Chart c;
    c.programme(5, "00014");
    // The nine positions are only counted. Nothing is written in them, whether the count starts at
    // 0 or at 3 (3 + 9 = 12).
    EXPECT_EQ(CalcolaPuntiAnnuali(5, 0), 9);
    EXPECT_EQ(c.written(), 0);
    EXPECT_EQ(CalcolaPuntiAnnuali(5, 3), 12);
    EXPECT_EQ(c.written(), 0);
}

TEST(PuntiAnnuali, FormulasOfSet01OrTheDefaults)
{
    Chart c;
    // Periodisation 4, the sample programme's, is cut to one training: one point at position 1,
    // then the gap, so the call returns 2.
    ASSERT_TRUE(c.exec("UPDATE TabVarie SET Numero = 1 WHERE IDTabella = '003' AND Codice = '00004'"));
    // No formula set: the default quantity of a training is the sum of C × R × S over its lines.
    ASSERT_TRUE(c.exec("DELETE FROM Formule"));
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 0), 2);
    EXPECT_EQ(modKorlib::sFormulaQta, "gC(0)*gR(0)*gS(0)");
    EXPECT_GT(modKorlib::AllenamentoEspanso.TotaleQuantita, 0);
    EXPECT_DOUBLE_EQ(dQuantitaAnnuale[1], modKorlib::AllenamentoEspanso.TotaleQuantita);

    // The evaluator's own functions beside the formula letters.
    ASSERT_TRUE(c.exec("INSERT INTO Formule VALUES ('01', 'C*R', 'C', 'SQR(Q)+C-C', 'I/0')"));
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 0), 2);
    // Each formula letter becomes a gX(0) call while the evaluator's own SQR stays as written. C-C
    // cancels, so the point is the square root of the total quantity.
    EXPECT_EQ(sFormulaTotQta, "SQR(gQ(0))+gC(0)-gC(0)");
    EXPECT_DOUBLE_EQ(dQuantitaAnnuale[1], std::sqrt(modKorlib::AllenamentoEspanso.TotaleQuantita));
    EXPECT_EQ(dIntensitaAnnuale[1], 0) << "a formula the evaluator rejects gives 0";

    // Loads beyond a 16-bit field: the trainings keep their positions but store no point.
    ASSERT_TRUE(c.exec("UPDATE TabQualita SET Q_CORC1 = 40000, Q_CORC2 = 40000"));
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 0), 2);
    EXPECT_EQ(c.written(), 0);
}

TEST(PuntiAnnuali, ANewChartClearsTheSeriesAndPointsStopAtTheLastPosition)
{
    Chart c;
    // A stale value far from where this chart reaches; a chart started from 0 must clear it.
    dQuantitaAnnuale[300] = 7;
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 0), 13);
    EXPECT_EQ(dQuantitaAnnuale[300], 0) << "an earlier chart does not show through";

    // From 350 the twelve trainings would run past the last position. The count stops at
    // kUltimoPuntoAnnuale, and positions before it, such as 356, still get points.
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 350), kUltimoPuntoAnnuale);
    EXPECT_GT(dQuantitaAnnuale[356], 0);
    EXPECT_EQ(CalcolaPuntiAnnuali(1, kUltimoPuntoAnnuale), kUltimoPuntoAnnuale);
}

TEST(PuntiAnnuali, AnEmptyPeriodisationLookupLeavesTheCountUnchanged)
{
    Chart c;
    // The header's periodisation row exists, but its description finds nothing in the catalogue.
    De01::instance().setCommandText("cmd_LstPerAll", "SELECT * FROM TabVarie WHERE IDTabella = '999' AND Descrizione = ?");
    EXPECT_EQ(CalcolaPuntiAnnuali(1, 5), 5);
    De01::instance().reset();
}

TEST(PuntiAnnuali, AQueueOfRandomLinearProgrammesNeverPassesTheLastPosition)
{
    Chart c;
    // A fixed seed makes every run draw the same 25 programmes, so a failure can be reproduced.
    QRandomGenerator random(2026);
    qint16 count = 0;
    for (int p = 0; p < 25; ++p) {
        // bounded(1, 14) excludes 14, so only codes 1 to 13 are drawn and no pyramidal or
        // micro-cycle programme is queued.
        const int code = random.bounded(1, 14);
        const int number = 100 + p;
        c.programme(number, QString("%1").arg(code, 5, 10, QChar('0')));
        // The training count drawn for that periodisation runs from 0 to 59, zero included.
        ASSERT_TRUE(c.exec(QString("UPDATE TabVarie SET Numero = %1 WHERE IDTabella = '003' AND Codice = '%2'")
                               .arg(random.bounded(0, 60))
                               .arg(code, 5, 10, QChar('0'))));
        const qint16 next = CalcolaPuntiAnnuali(number, count);
        // Each call may only move the count forward, and never past the last position.
        ASSERT_GE(next, count);
        ASSERT_LE(next, kUltimoPuntoAnnuale);
        count = next;
    }
}
