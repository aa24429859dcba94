// Times, distances and totals of a computed workout: weight, running, walking and paced-run lines,
// the printed loads, the line formulas, and lines that would divide by zero or overflow 16 bits.
#include "DbFixture.h"
#include "EspansoFixture.h"
#include "QStringPrinter.h"
#include "calc/CalcolaSeduta.h"
#include "data/De01.h"

using namespace modKorlib;

namespace {

class CalcolaSedutaTempiTest : public EspansoTest
{
protected:
    tAllenamentoEspanso &a = AllenamentoEspanso;
    void calcola() { CalcolaSeduta(1, 1, 1, a.NumRighe[0], elenco); }

    // A line that adds nothing: a constant weight line of one series without recovery.
    static LineaProva vuota() { return {.caricoMax = 0, .r1 = 0, .serie = 1}; }
    static LineaProva pesi(double dc)
    {
        return {.caricoMax = 50, .dc = dc, .r1 = 10, .serie = 3, .recupero = "1.30", .pausa = "2.00"};
    }
    static LineaProva corsa(double secondi, qint16 serie, const QString &modalita)
    {
        return {.um = "T", .caricoMax = secondi, .dc = 2, .r1 = 1, .serie = serie, .desMod = modalita,
                .recupero = "3.00", .pausa = "2.00"};
    }
};

TEST_F(CalcolaSedutaTempiTest, WeightLines)
{
    struct Case
    {
        double dc;
        bool ultima;
        double kg, secondi, gt;
        qint16 serie = 3;
    };
    // The last row: a line balanced down to no series counts no recoveries, only its pause.
    const Case cases[] = {{2, false, 1500, 345, 345}, {2, true, 1500, 225, 225}, {0, false, 0, 300, 300},
                          {0, true, 0, 180, 180}, {0, false, 0, 120, 120, 0}};
    sFormulaQta = "GT(0)";
    sFormulaInt = "GS(0)*GR(0)";
    for (const Case &c : cases) {
        LineaProva linea = pesi(c.dc);
        linea.serie = c.serie;
        if (c.ultima)
            seduta({vuota(), linea});
        else
            seduta({linea, vuota()});
        calcola();
        EXPECT_EQ(a.TotaleKg, c.kg) << c.dc << c.ultima << c.serie;
        EXPECT_DOUBLE_EQ(a.TotaleTempo, c.secondi / 60) << c.dc << c.ultima << c.serie;
        EXPECT_EQ(a.TotaleQuantita, c.gt) << c.dc << c.ultima << c.serie;
        EXPECT_EQ(a.TotaleIntensita, 10 * c.serie);
        EXPECT_EQ(a.TestoCaricoStampa[c.ultima ? 2 : 1], "50,0");
    }
}

TEST_F(CalcolaSedutaTempiTest, RunningLine)
{
    dPesoAtleta = 70;
    sFormulaQta = "GT(0)";
    seduta({corsa(200, 2, "m1000"), vuota()});
    a.Velocita[1] = "Q1";
    calcola();
    EXPECT_EQ(a.TotaleQuantita, 700);
    EXPECT_EQ(a.TestoCaricoStampa[1], "0:03:20:0");
    EXPECT_EQ(a.VelocitaCalcolata[1], "18,00");
    EXPECT_EQ(a.ImpugnaturaCalcolata[1], "3'20'' km");
    EXPECT_DOUBLE_EQ(a.TempoCorsa, 400.0 / 60);
    EXPECT_DOUBLE_EQ(a.TotaleMetri[0], 2000 + 375);
    EXPECT_DOUBLE_EQ(a.TotaleMetri[1], 375);
    EXPECT_DOUBLE_EQ(a.TotaleKcal, 166.25);
    EXPECT_DOUBLE_EQ(a.TotaleTempo, 700.0 / 60);
    EXPECT_EQ(a.TotaleKg, 0);
}

// The equipment archive of a new installation: its distances m400 and m1000 stand right after the
// treadmill speeds, far before position 121, and a coach adds rows of his own after the grips, some
// of whose mnemonics differ from their descriptions.
EquipmentTable archivioNuovo()
{
    EquipmentTable t;
    for (const char *riga : {"BIL|Bilanciere", "V09.0|V09.0", "DIST|Distanze", "m400|m400", "m1000|m1000",
                             "PRONA|Presa prona", "m1500|m1500", "MANO|mano", "M2K|M2000", "m0|m0",
                             "PISTA12|m1200", "m1200|PISTA12", "m-400|m-400", "mabc|mabc"}) {
        const QStringList campi = QString::fromLatin1(riga).split('|');
        t.append(campi[0], campi[1]);
    }
    return t;
}

// An archive kept from before, whose distance rows stand at positions 121 to 160 however they are
// written.
EquipmentTable archivioStorico()
{
    EquipmentTable t;
    for (int n = 1; n <= 120; ++n)
        t.append(QStringLiteral("A%1").arg(n), QStringLiteral("Attrezzo %1").arg(n));
    t.append(QStringLiteral("M1K"), QStringLiteral("M1000"));
    return t;
}

// The metres of each row of an archive, as every reader of a distance takes them.
TEST(EquipmentTable, ADistanceIsAPositiveNumberOfMetresWrittenAsOne)
{
    const EquipmentTable nuovo = archivioNuovo();
    const EquipmentTable storico = archivioStorico();
    struct Case
    {
        const char *nome;
        const EquipmentTable &archivio;
        QString mnemonico;
        double metri;
    };
    const Case cases[] = {
        {"m and its metres", nuovo, "m400", 400},
        {"described m1200 under another mnemonic", nuovo, "PISTA12", 1200},
        {"an m1200 mnemonic described otherwise", nuovo, "m1200", 0},
        {"negative metres", nuovo, "m-400", 0},
        {"m followed by 0", nuovo, "m0", 0},
        {"m followed by letters", nuovo, "mabc", 0},
        {"an m word", nuovo, "MANO", 0},
        {"a capital M", nuovo, "M2K", 0},
        {"a speed", nuovo, "V09.0", 0},
        {"a row of no number", nuovo, "DIST", 0},
        {"no row", nuovo, "NESSUNO", 0},
        {"a stored distance row at 121, however written", storico, "M1K", 1000},
        {"before the stored distance rows", storico, "A120", 0},
    };
    for (const Case &c : cases) {
        const int riga = c.archivio.find(c.mnemonico);
        EXPECT_EQ(c.archivio.metres(riga), c.metri) << c.nome;
        EXPECT_EQ(c.archivio.isDistance(riga), c.metri != 0) << c.nome;
    }
}

// A time line over a distance counts its metres and is a running line (its speed, pace, running time
// and its recoveries and pause walked); over anything else it is neither.
TEST_F(CalcolaSedutaTempiTest, ADistanceRowCountsItsMetresWhereverItStands)
{
    struct Case
    {
        const char *nome;
        EquipmentTable archivio;
        QString modalita;
        double metri;     // two series of one repetition, walks apart
        QString velocita; // empty on a line that is no running line, which walks nothing either
    };
    const Case cases[] = {
        {"a distance of the new archive", archivioNuovo(), "m400", 800, "7,20"},
        {"the sample track repeats", archivioNuovo(), "m1000", 2000, "18,00"},
        {"a distance the coach added after the grips", archivioNuovo(), "m1500", 3000, "27,00"},
        {"a distance under a mnemonic of the coach's", archivioNuovo(), "PISTA12", 2400, "21,60"},
        {"an m1200 mnemonic of a row that is no distance", archivioNuovo(), "m1200", 0, ""},
        {"negative metres", archivioNuovo(), "m-400", 0, ""},
        {"m followed by 0", archivioNuovo(), "m0", 0, ""},
        {"m followed by letters", archivioNuovo(), "mabc", 0, ""},
        {"an m without a number", archivioNuovo(), "MANO", 0, ""},
        {"a capital M", archivioNuovo(), "M2K", 0, ""},
        {"a coach's distance after the stored distance rows", [] {
             EquipmentTable t = elencoProva();
             t.append(QStringLiteral("m5000"), QStringLiteral("m5000"));
             return t;
         }(), "m5000", 10000, "90,00"},
        {"a stored distance row at 121", archivioStorico(), "M1K", 2000, "18,00"},
    };
    dPesoAtleta = 70;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        seduta({corsa(200, 2, c.modalita), vuota()});
        CalcolaSeduta(1, 1, 1, a.NumRighe[0], c.archivio);
        const bool corre = !c.velocita.isEmpty();
        EXPECT_DOUBLE_EQ(a.MetriCalcolati[1], c.metri / 2);
        EXPECT_DOUBLE_EQ(a.TotaleMetri[0] - a.TotaleMetri[1], c.metri);
        EXPECT_DOUBLE_EQ(a.TotaleMetri[1], corre ? 375 : 0) << "recoveries and pause walked";
        EXPECT_EQ(a.VelocitaCalcolata[1], c.velocita);
        EXPECT_EQ(a.ImpugnaturaCalcolata[1].isEmpty(), !corre) << "the pace";
        EXPECT_DOUBLE_EQ(a.TempoCorsa, corre ? 400.0 / 60 : 0);
        EXPECT_EQ(a.TotaleKcal > 0, corre);
    }
}

TEST_F(CalcolaSedutaTempiTest, WalkOfExercise110)
{
    dPesoAtleta = 70;
    seduta({{.um = "M", .caricoMax = 1000, .dc = 2, .r1 = 1, .serie = 1, .esNum = 110}});
    calcola();
    EXPECT_EQ(a.VelocitaCalcolata[1], "5.00");
    EXPECT_EQ(a.TempoRiga[1], "0:12:00");
    EXPECT_EQ(a.ImpugnaturaCalcolata[1], "12'00'' km");
    EXPECT_DOUBLE_EQ(a.TempoCorsa, 12);
    EXPECT_EQ(a.TotaleKcal, 0);
    EXPECT_EQ(a.TotaleMetri[0], 1000);
    EXPECT_EQ(a.TestoCaricoStampa[1], "1000,0");
}

TEST_F(CalcolaSedutaTempiTest, PacedRuns)
{
    struct Case
    {
        qint16 serie;
        double metri;
        QString passo, tempo, velocita;
        double minuti, kcal;
    };
    const Case cases[] = {{1, 5000, "4.30", "0:22:30", "13,30", 22.5, 13.3 / 3600 * 1350 * 60},
                          {2, 2000, "5.00", "0:20:00", "6,00", 20, 4 * 60.0}};
    dPesoAtleta = 60;
    for (const Case &c : cases) {
        seduta({{.um = "MT", .caricoMax = c.metri, .dc = 2, .r1 = 1, .serie = c.serie, .recupero = "1.00",
                 .desImp = c.passo}});
        calcola();
        EXPECT_EQ(a.TempoRiga[1], c.tempo);
        EXPECT_EQ(a.VelocitaCalcolata[1], c.velocita);
        EXPECT_DOUBLE_EQ(a.TempoCorsa, c.minuti);
        EXPECT_DOUBLE_EQ(a.TotaleKcal, c.kcal);
        EXPECT_DOUBLE_EQ(a.TotaleTempo, c.minuti) << "no recovery time on a distance";
        EXPECT_EQ(a.TotaleMetri[0], c.metri * c.serie);
    }
}

TEST_F(CalcolaSedutaTempiTest, ConstantDistanceLinesCountTheirRecoveries)
{
    seduta({{.um = "M", .caricoMax = 400, .r1 = 1, .serie = 3, .recupero = "1.00"}});
    calcola();
    EXPECT_DOUBLE_EQ(a.TotaleTempo, 2);
    EXPECT_EQ(a.TotaleMetri[0], 1200);
}

TEST_F(CalcolaSedutaTempiTest, ConstantPacedRunBorrowsTheTimeOfTheRunBefore)
{
    // Deliberately kept: a constant "MT" line has no time of its own and takes the earlier one's.
    seduta({{.um = "MT", .caricoMax = 5000, .dc = 2, .r1 = 1, .serie = 1, .desImp = "4.30"},
            {.um = "MT", .caricoMax = 2500, .r1 = 1, .serie = 1, .desImp = "9.99"}});
    calcola();
    EXPECT_EQ(a.VelocitaCalcolata[2], "6,70"); // 2.5 km in 1350 s
    EXPECT_EQ(a.TempoRiga[2], "");
    EXPECT_DOUBLE_EQ(a.TempoCorsa, 45);
}

TEST_F(CalcolaSedutaTempiTest, PrintedTimeLoads)
{
    struct Case
    {
        double carico, arrotondamento, dc;
        QString testo;
        double minutiCorsa;
    };
    const Case cases[] = {
        {3725.3, 5, 2, "1:02:05:3", 3725 / 60.0},
        {200.97, 0.01, 0, "0:03:21:0", 200 / 60.0},   // 9.7 tenths carried into the second
        {3599.96, 0.01, 0, "1:00:00:0", 3599 / 60.0}, // and on into the hour
        {36000, 5, 2, "10:00:00:0", 600},             // beyond 16-bit seconds and hours
        {0, 5, 2, "0:00:00:0", 0},
    };
    for (const Case &c : cases) {
        seduta({{.um = "T", .caricoMax = c.carico, .dc = c.dc, .r1 = 1, .arrotondamento = c.arrotondamento,
                 .serie = 1, .desMod = "m100"}});
        calcola();
        EXPECT_EQ(a.TestoCaricoStampa[1], c.testo) << c.carico;
        EXPECT_DOUBLE_EQ(a.TempoCorsa, c.minutiCorsa) << c.carico;
    }
}

TEST_F(CalcolaSedutaTempiTest, TotalTimeInWholeSecondsTurnedToMinutes)
{
    seduta({{.um = "T", .caricoMax = 345.5, .dc = 2, .r1 = 1, .serie = 1}});
    calcola();
    EXPECT_DOUBLE_EQ(a.TotaleTempo, 5.75);
}

TEST_F(CalcolaSedutaTempiTest, LinesThatWouldDivideByZeroGetNoSpeed)
{
    dPesoAtleta = 70;
    // 100 m in 10000 s rounds to 0.0 km/h; an "MT" line with no time before it; a pace of 0 s.
    seduta({{.um = "T", .caricoMax = 10000, .dc = 2, .r1 = 1, .serie = 1, .desMod = "m100"},
            {.um = "MT", .caricoMax = 1000, .r1 = 1, .serie = 1},
            {.um = "MT", .caricoMax = 1000, .dc = 2, .r1 = 1, .serie = 1, .desImp = ""}});
    for (int i = 1; i <= 3; ++i) {
        a.Velocita[i] = "Q";
        a.desImp[i] = i == 3 ? "" : "PRONA";
    }
    calcola();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.VelocitaCalcolata[i], "Q") << i;
    }
    EXPECT_EQ(a.ImpugnaturaCalcolata[1], "PRONA");
    EXPECT_EQ(a.TotaleKcal, 0);
    EXPECT_DOUBLE_EQ(a.TempoCorsa, 10000 / 60.0);
    EXPECT_EQ(a.TempoRiga[3], "0:00:00");
}

TEST_F(CalcolaSedutaTempiTest, LongSetsOverflowNoSixteenBitCount)
{
    // 200 series of 200 repetitions over 1000 m: 40000 repetitions, more than 16 bits count.
    seduta({{.um = "T", .caricoMax = 180, .dc = 2, .r1 = 200, .arrotondamento = 1, .serie = 200, .desMod = "m1000"}});
    calcola();
    EXPECT_DOUBLE_EQ(a.TotaleMetri[0], 1000.0 * 40000);
    EXPECT_DOUBLE_EQ(a.TempoCorsa, 200.0 * 180 * 200 / 60);
}

TEST_F(CalcolaSedutaTempiTest, TotalsStartAfreshAndUncomputedLinesKeepTheirTexts)
{
    seduta({pesi(2)});
    a.TotaleKcal = 9;
    a.TotaleMetri[1] = 9;
    a.TestoCaricoStampa[2] = "altro";
    calcola();
    calcola();
    EXPECT_EQ(a.TotaleKg, 1500);
    EXPECT_EQ(a.TotaleKcal, 0);
    EXPECT_EQ(a.TotaleMetri[1], 0);
    EXPECT_EQ(a.TestoCaricoStampa[2], "altro");
}

TEST_F(CalcolaSedutaTempiTest, AFormulaThatCannotBeEvaluatedAddsTheEvaluatorsResult)
{
    seduta({pesi(2), pesi(2)});
    sFormulaQta = "GC(0)+";
    sFormulaInt = "GC(0)/0";
    EXPECT_NO_THROW(calcola());
    EXPECT_TRUE(std::isfinite(a.TotaleQuantita));
    EXPECT_TRUE(std::isfinite(a.TotaleIntensita));
}

TEST(CalcolaSedutaCatalogo, ReadsTheEquipmentListOnceAndClosesIt)
{
    TempDatabase db; // schema only
    ASSERT_TRUE(db.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES "
                        "('10', 'Bilanciere', 'BIL'), ('2', 'm1000 metri', 'M1K'), ('3', 'nessuna', NULL)"));
    De01 catalogo;
    catalogo.Cn01()->Open(db.path());
    const EquipmentTable t = EquipmentTable::read(catalogo);
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t.find("bil"), 3) << "ordered by the value of the numbers";
    EXPECT_EQ(t.find("m1k"), 1);
    EXPECT_EQ(t.value(1), 1000);
    EXPECT_EQ(t.find(""), 0) << "a row without a mnemonic is found by none";
    EXPECT_FALSE(catalogo.recordset("rscmd_LstAttrezzi")->isOpen());

    AllenamentoEspanso = {};
    AllenamentoEspanso.CodicePeriodizzazione = 1;
    AllenamentoEspanso.CicloRipetizioni = 4;
    AllenamentoEspanso.UM[1] = "T";
    AllenamentoEspanso.CaricoMax[1] = 200;
    AllenamentoEspanso.PercentualeBase[1] = 100;
    AllenamentoEspanso.RipetizioniBase[1] = 1;
    AllenamentoEspanso.SerieBase[1] = 1;
    AllenamentoEspanso.Arrotondamento[1] = 1;
    AllenamentoEspanso.desMod[1] = "M1K";
    catalogo.run("cmd_LstAttrezzi"); // left open by someone else: the computation reopens it
    CalcolaSeduta(1, 1, 1, 1, catalogo);
    EXPECT_EQ(AllenamentoEspanso.AttrezzoCalcolato[1], "m1000 metri");
    EXPECT_EQ(AllenamentoEspanso.VelocitaCalcolata[1], "18,00");
    EXPECT_FALSE(catalogo.recordset("rscmd_LstAttrezzi")->isOpen());
    AllenamentoEspanso = {};
}

} // namespace
