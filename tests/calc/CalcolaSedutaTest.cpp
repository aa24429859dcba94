// Line values of the workout computation: series, repetitions and percentage by code and step, the
// load and its rounding, unloading trainings, the modality lookup and the step-down of a single timed
// repetition to a shorter distance.
#include "EspansoFixture.h"
#include "QStringPrinter.h"
#include "calc/CalcolaSeduta.h"
#include "calc/Periodizzazione.h"

#include <vector>

using namespace modKorlib;

namespace {

class CalcolaSedutaTest : public EspansoTest
{
protected:
    tAllenamentoEspanso &a = AllenamentoEspanso;
    void calcola(qint16 n, qint16 passo, const EquipmentTable &t)
    {
        CalcolaSeduta(n, passo, 1, a.NumRighe[0], t);
    }
    void calcola(qint16 n, qint16 passo) { calcola(n, passo, elenco); }
    // A single timed repetition of 200 seconds over a distance, unloaded by a percentage.
    void ripetizioneSingola(const QString &modalita, qint16 scarico, double secondi = 200)
    {
        seduta({{.um = "T", .caricoMax = secondi, .r1 = 1, .arrotondamento = 1, .serie = 1, .desMod = modalita,
                 .singola = true}});
        a.Scarico = true;
        a.PercentualeScarico[0] = scarico;
    }
};

TEST_F(CalcolaSedutaTest, RepetitionsPercentageAndSeriesOfTheOrdinaryCodes)
{
    struct Case
    {
        qint16 passo, ripetizioni, percentuale, serie;
    };
    const Case cases[] = {{1, 6, 70, 3}, {2, 7, 70, 3}, {3, 8, 70, 3}, {4, 9, 70, 3},
                          {5, 6, 72, 3}, {9, 6, 74, 3}, {13, 6, 76, 4}, {24, 9, 80, 5}};
    seduta({{.caricoMax = 100, .c1 = 70, .dc = 2, .r1 = 6, .r2 = 1, .arrotondamento = 1, .serie = 3, .incremento = 0.4f}});
    sFormulaQta = "GC(0)";
    for (const Case &c : cases) {
        calcola(c.passo, c.passo);
        EXPECT_EQ(a.Ripetizioni[1], c.ripetizioni) << c.passo;
        EXPECT_EQ(a.TotaleQuantita, c.percentuale) << c.passo;
        EXPECT_EQ(a.CaricoCalcolato[1], c.percentuale) << c.passo; // 100 × p %, whole units
        EXPECT_EQ(a.Serie[1], c.serie) << c.passo;
    }
}

TEST_F(CalcolaSedutaTest, SeriesByMicroCycleAndByTraining)
{
    struct Case
    {
        qint16 code, numSedute, n, passo, base;
        float incremento;
        qint16 serie;
    };
    const Case cases[] = {
        // Code 16, four micro-cycles: CInt(3.5) is 4, and the last keeps the level before it.
        {16, 1, 1, 1, 3, 0.5f, 3}, {16, 1, 2, 2, 3, 0.5f, 4}, {16, 1, 3, 3, 3, 0.5f, 4}, {16, 1, 4, 4, 3, 0.5f, 4},
        {15, 1, 3, 3, 2, 1.0f, 3}, {17, 1, 4, 4, 2, 1.0f, 5}, {17, 1, 5, 5, 2, 1.0f, 5},
        // Code 7 over its five trainings: 2, 3, 4, 5 and 5 again.
        {7, 1, 1, 1, 2, 1.0f, 2}, {7, 1, 2, 2, 2, 1.0f, 3}, {7, 1, 3, 3, 2, 1.0f, 4},
        {7, 1, 4, 4, 2, 1.0f, 5}, {7, 1, 5, 4, 2, 1.0f, 5},
        // Single precision: 5 × 1.4 is 7, where a double product would give 6.99999... and 6.
        {1, 1, 21, 21, 0, 1.4f, 7}, {7, 2, 6, 6, 0, 1.4f, 7}, {10, 3, 6, 6, 1, 1.4f, 8},
    };
    for (const Case &c : cases) {
        a.CodicePeriodizzazione = c.code;
        a.NumSedute = c.numSedute;
        seduta({{.serie = c.base, .incremento = c.incremento}});
        calcola(c.n, c.passo);
        EXPECT_EQ(a.Serie[1], c.serie) << c.code << " n " << c.n;
    }
}

TEST_F(CalcolaSedutaTest, MicroCycleRepetitionsAndPercentages)
{
    a.CodicePeriodizzazione = 15; // k = 3
    seduta({{.c1 = 70, .dc = 5, .r1 = 8, .r2 = 2}});
    const std::pair<qint16, double> cases[] = {{1, 70}, {2, 75}, {3, 75}};
    for (const auto &[passo, carico] : cases) {
        calcola(passo, passo);
        EXPECT_EQ(a.Ripetizioni[1], 8);
        EXPECT_EQ(a.CaricoCalcolato[1], carico) << passo;
    }
}

TEST_F(CalcolaSedutaTest, UnloadingLowersSeriesOfProgressingLines)
{
    struct Case
    {
        QString um;
        double dc;
        qint16 serie, scaricate;
        double carico;
    };
    const Case cases[] = {
        {"KG", 2, 5, 4, 5000},   // 4 whole series below 10
        {"KG", 2, 15, 12, 5000}, // 12 to the step 12.5, held as 12 (half to even)
        {"KG", 0, 5, 5, 5000},   // a constant line is not unloaded
        {"MT", 2, 1, 1, 4000},   // one series left: the distance itself shortened by 20 %
        {"mt", 2, 2, 2, 5000},
    };
    a.Scarico = true;
    a.PercentualeScarico[0] = 20;
    for (const Case &c : cases) {
        seduta({{.um = c.um, .caricoMax = 5000, .dc = c.dc, .serie = c.serie, .desImp = "4.30"}});
        calcola(1, 1);
        EXPECT_EQ(a.Serie[1], c.scaricate) << qPrintable(c.um) << c.serie;
        EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], c.carico) << qPrintable(c.um) << c.serie;
    }
}

// A stored percentage outside 0 to 100 (a programme stored before the editor refused one) unloads
// as the nearest end: never below no series, never above the series of the step; the distance of a
// single series and the step-down of a single timed repetition alike.
TEST_F(CalcolaSedutaTest, UnloadingBeyondItsRangeIsReadAtItsNearestEnd)
{
    struct Case
    {
        qint16 percentuale;
        qint16 serie;     // of 15 series, rounded to whole series
        double distanza;  // of a 4000 m single series: shortened only while one series is left
        QString modalita; // a 200 s repetition over m1000 steps down to (none below the distances)
    };
    const Case cases[] = {
        {0, 15, 4000, "m1000"}, {20, 12, 3200, "m800"},   {100, 0, 4000, ""},        {101, 0, 4000, ""},
        {150, 0, 4000, ""},     {8000, 0, 4000, ""},      {32767, 0, 4000, ""},      {-20, 15, 4000, "m1000"},
        {-32768, 15, 4000, "m1000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percentuale);
        seduta({{.um = "KG", .caricoMax = 5000, .dc = 2, .serie = 15, .desImp = "4.30"},
                {.um = "MT", .caricoMax = 4000, .dc = 2, .serie = 1, .desImp = "4.30"}});
        a.Scarico = true;
        a.PercentualeScarico[0] = c.percentuale;
        calcola(1, 1);
        EXPECT_EQ(a.Serie[1], c.serie);
        EXPECT_DOUBLE_EQ(a.CaricoCalcolato[2], c.distanza);
        ripetizioneSingola("m1000", c.percentuale);
        calcola(1, 1);
        EXPECT_EQ(a.AttrezzoCalcolato[1], c.modalita);
    }
}

TEST_F(CalcolaSedutaTest, TimeLinesThatFallRoundToTheStep)
{
    seduta({{.um = "T", .caricoMax = 203, .dc = -2, .arrotondamento = 5},
            {.um = "KG", .caricoMax = 203.04, .dc = -2, .arrotondamento = 5},
            {.um = "t", .caricoMax = 203.04, .dc = 2, .arrotondamento = 5}});
    calcola(1, 1);
    EXPECT_EQ(a.CaricoCalcolato[1], 205);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[2], 203);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[3], 203);
}

TEST_F(CalcolaSedutaTest, ModalityLookup)
{
    seduta({{.desMod = "m400"}, {.desMod = "v10"}, {.desMod = "NESSUNO"}});
    calcola(1, 1);
    EXPECT_EQ(a.PosizioneAttrezzo[1], 124);
    EXPECT_EQ(a.ValoreAttrezzo[1], 400);
    EXPECT_EQ(a.PosizioneCalcolata[1], 124);
    EXPECT_EQ(a.AttrezzoCalcolato[1], "m400");
    EXPECT_EQ(a.ValoreAttrezzo[2], 10) << "V10.0, any letter case";
    EXPECT_EQ(a.AttrezzoCalcolato[2], "V10.0");
    EXPECT_EQ(a.PosizioneAttrezzo[3], 0);
    EXPECT_EQ(a.ValoreAttrezzo[3], 0);
    EXPECT_EQ(a.PosizioneCalcolata[3], 0);
    EXPECT_EQ(a.AttrezzoCalcolato[3], "");
    // The metres of the row used, which the page reads: a speed or no row has none.
    EXPECT_EQ(std::vector<double>({a.MetriCalcolati[1], a.MetriCalcolati[2], a.MetriCalcolati[3]}),
              std::vector<double>({400, 0, 0}));
}

TEST_F(CalcolaSedutaTest, SingleTimedRepetitionStepsDownItsDistance)
{
    struct Case
    {
        QString modalita;
        qint16 scarico;
        double secondi;
        QString attrezzo;
        qint16 posizione;
        double carico;
    };
    const Case cases[] = {
        {"m1000", 10, 200, "m900", 129, 180}, // 18 km/h over 900 m
        {"m1000", 30, 200, "m700", 127, 140}, // past m900 and m800, whose texts are shorter
        {"m1000", 25, 200, "m700", 127, 140},
        {"m2000", 50, 400, "m1000", 130, 200},
        // Below the distances the walk stops on the row before them, "Distanze", and the modality
        // is then looked up by that description, which no mnemonic matches: no modality, no time.
        {"m100", 10, 20, "", 0, 0},
        {"m1000", 0, 200, "m1000", 130, 200},
    };
    for (const Case &c : cases) {
        ripetizioneSingola(c.modalita, c.scarico, c.secondi);
        calcola(1, 1);
        EXPECT_EQ(a.AttrezzoCalcolato[1], c.attrezzo) << qPrintable(c.modalita) << c.scarico;
        EXPECT_EQ(a.PosizioneCalcolata[1], c.posizione) << qPrintable(c.modalita) << c.scarico;
        EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], c.carico) << qPrintable(c.modalita) << c.scarico;
        EXPECT_EQ(a.Serie[1], 1);
    }
}

TEST_F(CalcolaSedutaTest, SingleTimedRepetitionBelowOneSecondIsNotZero)
{
    // 0.5 s over 1000 m (tenths, the time falling): the speed is taken from the load itself.
    seduta({{.um = "T", .caricoMax = 0.5, .dc = 2, .r1 = 1, .serie = 1, .desMod = "m1000", .singola = true}});
    a.Scarico = true;
    a.PercentualeScarico[0] = 10;
    calcola(1, 1);
    EXPECT_EQ(a.AttrezzoCalcolato[1], "m900");
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], 900 / 7200.0 * 3.6);
}

TEST_F(CalcolaSedutaTest, SingleTimedRepetitionWithoutALowerRowKeepsItsModality)
{
    EquipmentTable breve;
    breve.append("m500", "m500");
    breve.append("m1000", "m1000");
    ripetizioneSingola("m500", 10, 100);
    calcola(1, 1, breve);
    EXPECT_EQ(a.AttrezzoCalcolato[1], "m500");
    EXPECT_EQ(a.PosizioneCalcolata[1], 1);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], 100);

    ripetizioneSingola("m1000", 10);
    calcola(1, 1, EquipmentTable()); // the modality is in no list
    EXPECT_EQ(a.AttrezzoCalcolato[1], "");
    EXPECT_EQ(a.PosizioneCalcolata[1], 0);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], 200);
}

// A distance row is told by its description alone, so a coach's rows named otherwise ("PISTA5"
// described "m500") step down to the same time as rows named as they are described, whether the walk
// reaches a lower row or finds none and stays on the line's own.
TEST_F(CalcolaSedutaTest, SingleTimedRepetitionStepsDownByTheMetresOfTheRowReached)
{
    const auto percorsi = [](bool rinominati) {
        EquipmentTable t;
        for (const int m : {500, 1000, 1500})
            t.append(rinominati ? QStringLiteral("PISTA%1").arg(m / 100) : QStringLiteral("m%1").arg(m),
                     QStringLiteral("m%1").arg(m));
        return t;
    };
    struct Case
    {
        int metri;
        qint16 scarico;
        double carico; // the time of the reached distance at the line's own speed
    };
    const Case cases[] = {
        {500, 10, 200},   // no lower row: the line's own 500 m at 9 km/h
        {1000, 10, 100},  // down to m500 at 18 km/h
        {1500, 0, 200},   // nothing to unload
        {1500, 30, 1000 / 27.0 * 3.6}, // down to m1000 at 27 km/h
    };
    for (const Case &c : cases) {
        for (const bool rinominati : {false, true}) {
            const QString modalita =
                rinominati ? QStringLiteral("PISTA%1").arg(c.metri / 100) : QStringLiteral("m%1").arg(c.metri);
            SCOPED_TRACE(QStringLiteral("%1, %2 %").arg(modalita).arg(c.scarico).toStdString());
            ripetizioneSingola(modalita, c.scarico);
            calcola(1, 1, percorsi(rinominati));
            EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], c.carico);
        }
    }
}

TEST_F(CalcolaSedutaTest, SingleTimedRepetitionBorrowsTheSpeedOfAnEarlierLine)
{
    // The second repetition has no distance of its own: it keeps the reference speed of the run,
    // by then the pace of the running line (60 / 18 minutes a kilometre), but the row it steps down
    // to, the speed V09.0, is no distance to run at it: its 90 seconds stay as the step-down left
    // them rather than becoming the time of 9 metres.
    seduta({{.um = "T", .caricoMax = 200, .r1 = 1, .arrotondamento = 1, .serie = 1, .desMod = "m1000", .singola = true},
            {.um = "T", .caricoMax = 90, .r1 = 1, .arrotondamento = 1, .serie = 1, .desMod = "V10", .singola = true}});
    a.Scarico = true;
    a.PercentualeScarico[0] = 10;
    calcola(1, 1);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[1], 180);
    EXPECT_DOUBLE_EQ(a.CaricoCalcolato[2], 90);
}

TEST_F(CalcolaSedutaTest, EveryTrainingOfACycleThroughTheProgression)
{
    seduta({{.caricoMax = 80, .c1 = 70, .dc = 2, .r1 = 6, .r2 = 1, .serie = 3, .incremento = 0.4f}});
    for (qint16 n = 1; n <= 36; ++n) {
        ASSERT_TRUE(PassoProgressione(n));
        calcola(n, a.Passo);
        EXPECT_GE(a.Serie[1], 3);
        EXPECT_LE(a.Serie[1], 5);
    }
    EXPECT_EQ(a.Ripetizioni[1], 9);
    EXPECT_EQ(a.CaricoCalcolato[1], 65) << "80 % of 80 is 64, to the step 2.5";
}

} // namespace
