// Series balancing of one workout: the limit lowers the base series, the minimum and the maximum
// move the base and top series within a tolerance, the increments per level; which lines the
// phases may change, and degenerate workouts that can never balance.
#include "EspansoFixture.h"
#include "QStringPrinter.h"
#include "calc/BilanciaSerie.h"

using namespace modKorlib;

namespace {

class BilanciaSerieTest : public EspansoTest
{
protected:
    tAllenamentoEspanso &a = AllenamentoEspanso;
    void limiti(qint32 limite, qint32 minimo, qint32 massimo)
    {
        a.CaricoLimite[0] = limite;
        a.CaricoMinimo[0] = minimo;
        a.CaricoMassimo[0] = massimo;
    }
    qint16 bilancia()
    {
        qint16 last = a.NumRighe[0];
        BilanciaSerie(1, last);
        return last;
    }
};

TEST_F(BilanciaSerieTest, WithoutLimitsOnlyTopSeriesAndIncrementsAreSet)
{
    limiti(0, 0, 0);
    a.NumPassi = 2;
    seduta({{.serie = 4}, {.um = "UN", .caricoMax = 0, .serie = 3}, {.um = "un", .caricoMax = 5, .serie = 2}});
    a.SerieMassime[1] = 9;
    EXPECT_EQ(bilancia(), 3);
    const qint16 massime[] = {4, 3, 2};
    const float incrementi[] = {0, 1, 0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.SerieBase[i], massime[i - 1]);
        EXPECT_EQ(a.SerieMassime[i], massime[i - 1]);
        EXPECT_EQ(a.IncrementoSerie[i], incrementi[i - 1]) << i;
    }
}

TEST_F(BilanciaSerieTest, TheLimitLowersTheLaterLineWithTheMostSeries)
{
    limiti(5000, 0, 0);
    seduta({{.serie = 5}, {.serie = 5}}); // top load 100, 10 repetitions
    EXPECT_EQ(bilancia(), 2);
    EXPECT_EQ(a.SerieBase[1], 3);
    EXPECT_EQ(a.SerieBase[2], 2);
    EXPECT_EQ(a.SerieMassime[2], 2);
}

TEST_F(BilanciaSerieTest, AnOnlyLineReachingNoSeriesEndsTheBalancing)
{
    limiti(1, 0, 0);
    seduta({{.serie = 2}});
    a.SerieMassime[1] = 7;
    a.IncrementoSerie[1] = 0.5f;
    EXPECT_EQ(bilancia(), 0);
    EXPECT_EQ(a.SerieBase[1], 0);
    EXPECT_EQ(a.SerieMassime[1], 7) << "nothing after the limit phase runs";
    EXPECT_EQ(a.IncrementoSerie[1], 0.5f);
}

TEST_F(BilanciaSerieTest, ADeviationWithinHalfASeriesCountsAsNone)
{
    limiti(0, 1260, 0);
    seduta({{.caricoMax = 50, .serie = 3}}); // 500 a series, 1500 in all: 240 above, tolerance 250
    EXPECT_EQ(ScartoMinimo(1, 1), 0);
    bilancia();
    EXPECT_EQ(a.SerieBase[1], 3);
    a.CaricoMinimo[0] = 1240; // 260 above
    EXPECT_EQ(ScartoMinimo(1, 1), 260);
    bilancia();
    EXPECT_EQ(a.SerieBase[1], 2);
}

TEST_F(BilanciaSerieTest, MinimumAndMaximumMoveBaseAndTopSeries)
{
    limiti(0, 3000, 9000);
    a.NumPassi = 5;
    // Code 1: first level 100 % of 100 with 10 repetitions, top level 110 % with 10.
    seduta({{.dc = 2, .serie = 1}, {.dc = 2, .serie = 1}});
    bilancia();
    EXPECT_EQ(a.SerieBase[1], 2);
    EXPECT_EQ(a.SerieBase[2], 1);
    EXPECT_EQ(a.SerieMassime[1], 4);
    EXPECT_EQ(a.SerieMassime[2], 4);
    EXPECT_EQ(a.IncrementoSerie[1], float(2.0 / 5));
    EXPECT_EQ(a.IncrementoSerie[2], float(3.0 / 5));
}

TEST_F(BilanciaSerieTest, SeriesSearchesWithoutPositiveLoads)
{
    seduta({{.caricoMax = 0, .serie = 4}, {.caricoMax = -10, .serie = 2}});
    CarichiMassimi(1, 2);
    EXPECT_EQ(SerieMinima(1, 2, a.SerieBase), 999);
    EXPECT_EQ(SerieMassima(1, 2, a.SerieBase), 0);
}

TEST_F(BilanciaSerieTest, FallingLinesChangeOnlyUnderATimeMainUnit)
{
    // The later line falls (dC < 0): under a weight main unit the limit lowers only the other one.
    limiti(3000, 0, 0);
    seduta({{.serie = 5}, {.dc = -1, .serie = 5}});
    EXPECT_EQ(bilancia(), 2);
    EXPECT_EQ(a.SerieBase[1], 3);
    EXPECT_EQ(a.SerieBase[2], 5);

    SetUp();
    limiti(3000, 0, 0);
    a.UMPrincipale = "T";
    seduta({{.um = "T", .arrotondamento = 1, .serie = 5}, {.um = "T", .dc = -1, .arrotondamento = 1, .serie = 5}});
    bilancia();
    EXPECT_EQ(a.SerieBase[1], 3);
    EXPECT_EQ(a.SerieBase[2], 3);
}

TEST_F(BilanciaSerieTest, MinutesOfATimeMainUnit)
{
    limiti(0, 0, 30);
    seduta({{.um = "X", .serie = 1}}); // not of the main unit: counts nothing
    const std::pair<QString, double> cases[] = {{"T", -1800}, {"t", -1800}, {"tM", -30}, {"KG", -30}};
    for (const auto &[principale, scarto] : cases) {
        a.UMPrincipale = principale;
        EXPECT_EQ(ScartoMassimo(1, 1), scarto) << qPrintable(principale);
    }
}

TEST_F(BilanciaSerieTest, DistanceTimeLinesCountTheirModalityValue)
{
    a.UMPrincipale = "tM";
    limiti(0, 1000, 1000);
    seduta({{.um = "tM", .dc = -1, .r1 = 2, .r2 = 1, .serie = 2}});
    a.MetriModalita[1] = 500; // as the expansion reads the modality's row
    a.CaricoCalcolato[1] = 7;
    // Two series of 500 a repetition: the first level counts the first repetitions (R1 + R2 under
    // code 13), the top level the top repetitions 5 under every code, also above code 14.
    struct Case
    {
        qint16 code;
        int minimo, massimo;
    };
    const Case cases[] = {{1, 2, 5}, {13, 3, 5}, {16, 2, 5}};
    for (const Case &c : cases) {
        a.CodicePeriodizzazione = c.code;
        EXPECT_EQ(ScartoMinimo(1, 1), c.minimo * 500 * 2 - 1000) << c.code;
        EXPECT_EQ(ScartoMassimo(1, 1), c.massimo * 500 * 2 - 1000) << c.code;
    }
    EXPECT_EQ(a.CaricoCalcolato[1], 7) << "the load is left alone";
    a.CodicePeriodizzazione = 1;
    a.MetriModalita[1] = 0; // not a distance: the level load, rounded to the step
    EXPECT_EQ(ScartoMinimo(1, 1), 2 * 100 * 2 - 1000);
}

TEST_F(BilanciaSerieTest, AFallingDistanceTimeLineReachesTheMinimumWithItsFirstRepetitions)
{
    a.UMPrincipale = "tM";
    limiti(0, 1000, 0);
    seduta({{.um = "tM", .dc = -1, .r1 = 2, .r2 = 1, .serie = 3}});
    // 2 repetitions of 100 a series: five series make the minimum.
    EXPECT_EQ(bilancia(), 1);
    EXPECT_EQ(a.SerieBase[1], 5);
}

TEST_F(BilanciaSerieTest, CodesChooseTheLevelsAndRepetitions)
{
    // First level 100 %, +10 % a level, R1 6, R2 2 (top 12); the maximum at the code's top level.
    struct Case
    {
        qint16 code;
        double minimo, massimo;
    };
    const Case cases[] = {
        {1, 600, 12 * 150},  {2, 600, 12 * 150}, {6, 600, 12 * 110}, {7, 600, 12 * 100},
        {13, 800, 12 * 100}, {15, 600, 6 * 110}, {16, 600, 6 * 120}, {17, 600, 6 * 130},
        {3, 600, 12 * 120},
    };
    limiti(0, 1, 1);
    seduta({{.dc = 10, .r1 = 6, .r2 = 2, .arrotondamento = 1, .serie = 1}});
    for (const Case &c : cases) {
        a.CodicePeriodizzazione = c.code;
        a.CaricoMinimo[0] = 1;
        a.CaricoMassimo[0] = 1;
        EXPECT_EQ(ScartoMinimo(1, 1), c.minimo - 1) << c.code;
        EXPECT_EQ(ScartoMassimo(1, 1), c.massimo - 1) << c.code;
    }
}

TEST_F(BilanciaSerieTest, DegenerateWorkoutsEnd)
{
    // Only a line of another unit can change: raising it never reaches the minimum.
    limiti(0, 100000, 0);
    seduta({{.um = "M", .serie = 2}, {.r1 = 0, .serie = 1}});
    EXPECT_EQ(bilancia(), 2);
    // Every load 0 or below: no line to lower for the limit.
    SetUp();
    limiti(-5000, 0, 0);
    seduta({{.caricoMax = -100, .serie = 2}});
    EXPECT_EQ(bilancia(), 1);
    EXPECT_EQ(a.SerieBase[1], 2);
    // The minimum far above what any series can reach: no line is raised past 1000 series.
    SetUp();
    limiti(0, 2000000000, 0);
    seduta({{.caricoMax = 1, .r1 = 1, .arrotondamento = 1, .serie = 990}});
    EXPECT_EQ(bilancia(), 1);
    EXPECT_EQ(a.SerieBase[1], 1000);
}

} // namespace
