// The expansion of stored programmes into the expanded training: the linear expansion of every
// code but 14 and the pyramidal loading of code 14.
#include "DbFixture.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/EquipmentTable.h"
#include "calc/PreparaVisione.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "calc/modStdSedute.h"
#include "runtime/RuntimeError.h"

#include <QPair>
#include <sqlite3.h>
#include <gtest/gtest.h>

using namespace modKorlib;

namespace {

struct Riga
{
    qint16 es;
    QString um;
    QString carico; // six digits as stored
    qint16 qua;
    QString mod = "LIBERA";
};

// Stores workout k of programme n with the given rows (and empty rows after them).
void salva(TempDatabase &db, int n, int k, const QList<Riga> &righe)
{
    clsAllenamento w;
    for (int j = 1; j <= 20; ++j) {
        const QString key = QString("%1").arg(j, 2, 10, QChar('0'));
        if (j <= righe.size()) {
            const Riga &r = righe[j - 1];
            w.Add(r.es, "x", 1, "BIL", 20, r.mod, 0, "", r.um, r.carico, r.qua, "q", key);
        } else {
            w.Add(0, "", 0, "", 0, "", 0, "", "", "", 0, "", key);
        }
    }
    const QString text = *EserciziInTesto(w, tFormaNumeri::Allenamento);
    ASSERT_TRUE(db.exec(QString("INSERT OR IGNORE INTO TestataAllenamenti(NumeroAllenamento, CodiceSoggetto)"
                                " VALUES (%1, '00001')").arg(n)));
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db.handle(), "INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento, Esercizi)"
                                    " VALUES (?, ?, ?)", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, n);
    const QByteArray flag = QByteArray::number(k);
    sqlite3_bind_text(st, 2, flag.constData(), -1, SQLITE_TRANSIENT);
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(st, 3, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
}

struct Fixture : DbFixture
{
    QList<QPair<int, int>> balanced;
    EquipmentTable attrezzi; // the modalities' metres come from here
    Fixture() : DbFixture(TempDatabase::WithSampleData)
    {
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        InizializzaPeriodizzazioni();
    }
    bool espandi(int n, qint16 code)
    {
        AllenamentoEspanso.CodicePeriodizzazione = code;
        return EspandiLineare(n, cn, attrezzi, [this](int a, int b) { balanced.append({a, b}); });
    }
};

} // namespace

TEST(LinearExpansion, FillsEveryLineOfTheSampleProgramme)
{
    Fixture f;
    EXPECT_FALSE(f.espandi(1, 4));
    const tAllenamentoEspanso &ae = AllenamentoEspanso;
    EXPECT_EQ(ae.NumSedute, 1);
    EXPECT_EQ(ae.NumRighe[0], 4);
    EXPECT_EQ(ae.UMPrincipale, "KG");
    EXPECT_EQ(ae.CicloRipetizioni, 4);
    EXPECT_EQ(f.balanced, (QList<QPair<int, int>>{{1, 4}}));
    // Line 1: Panca piana, 60 kg, quality 3 (Ipertrofia: 65 to 80 %, 8 + 1 repetitions, 4 series).
    EXPECT_EQ(ae.EsNum[1], 1);
    EXPECT_EQ(ae.EsDescrizione[1], "Panca piana");
    EXPECT_EQ(ae.EsImg[1], "1a.jpg");
    EXPECT_EQ(ae.EsStretch[1], "S01");
    EXPECT_EQ(ae.CaricoMax[1], 60.0);
    EXPECT_EQ(ae.Arrotondamento[1], 2.5);
    EXPECT_EQ(ae.QNumb[1], 3);
    EXPECT_EQ(ae.QMnem[1], "IPERT");
    EXPECT_EQ(ae.Pausa[1], "01.30");
    EXPECT_EQ(ae.PercentualeBase[1], 65.0);
    EXPECT_EQ(ae.IncrementoPercentuale[1], 5.0); // (80 - 65) / 3 + 0.5, floored
    EXPECT_EQ(ae.RipetizioniBase[1], 8);
    EXPECT_EQ(ae.IncrementoRipetizioni[1], 1);
    EXPECT_EQ(ae.RipetizioniMassime[1], 11);
    EXPECT_EQ(ae.SerieBase[1], 4);
    EXPECT_EQ(ae.SerieMassime[1], 4);
    EXPECT_EQ(ae.IncrementoSerie[1], 0.0f);
    EXPECT_EQ(ae.Recupero[1], "01.30");
    EXPECT_EQ(ae.Velocita[1], "M");
    // Line 4: crunches counted in units, a quality without load progression.
    EXPECT_EQ(ae.UM[4], "UN");
    EXPECT_EQ(ae.CaricoMax[4], 15.0);
    EXPECT_EQ(ae.PercentualeBase[4], 100.0);
    EXPECT_EQ(ae.IncrementoPercentuale[4], 0.0);
}

TEST(LinearExpansion, PercentageIncrementByCode)
{
    struct Case { double c1, c2; qint16 code; double dC; };
    const Case cases[] = {
        {70, 80, 1, 2}, {70, 80, 6, 3}, {70, 81, 6, 4}, {80, 70, 6, -4}, {80, 71, 6, -4},
        {75, 75, 6, 0}, // equal percentages: a constant load, not a falling one
        {0, 90, 1, 0},
        // Micro-cycles divide by their levels; code 10 divides by 3 although it leaves 2 behind.
        {70, 80, 15, 10}, {70, 80, 16, 5}, {70, 80, 17, 3}, {70, 80, 10, 3}, {100, 90, 16, -6},
    };
    for (const Case &c : cases) {
        Fixture f;
        ASSERT_TRUE(f.db.exec(QString("UPDATE TabQualita SET Q_CORC1 = %1, Q_CORC2 = %2 WHERE Q_NUMB = '3'")
                                  .arg(c.c1).arg(c.c2)));
        salva(f.db, 50, 0, {{1, "KG", "006000", 3}});
        f.espandi(50, c.code);
        EXPECT_EQ(AllenamentoEspanso.IncrementoPercentuale[1], c.dC) << c.c1 << "→" << c.c2 << " code " << c.code;
        EXPECT_EQ(AllenamentoEspanso.PercentualeBase[1], c.c1 == 0 ? 100 : c.c1);
    }
}

TEST(LinearExpansion, StepCountLeftByTheLine)
{
    struct Case { qint16 code; qint16 passi; };
    for (const Case &c : {Case{1, 5}, Case{2, 5}, Case{3, 3}, Case{4, 3}, Case{6, 1}, Case{7, 3}, Case{9, 1},
                          Case{10, 2}, Case{12, 1}, Case{13, 1}, Case{15, 1}, Case{16, 2}, Case{17, 3}}) {
        Fixture f;
        salva(f.db, 50, 0, {{1, "KG", "006000", 3}});
        f.espandi(50, c.code);
        EXPECT_EQ(AllenamentoEspanso.NumPassi, c.passi) << c.code;
    }
}

TEST(LinearExpansion, RowsAfterTheFirstEmptyRowAreNotRead)
{
    Fixture f;
    // Rows 1 to 3, an empty row 4, row 5: three lines.
    salva(f.db, 60, 0, {{1, "KG", "006000", 3}, {2, "KG", "008000", 1}, {4, "KG", "005000", 3},
                        {0, "", "", 0}, {5, "KG", "010000", 3}});
    f.espandi(60, 2);
    EXPECT_EQ(AllenamentoEspanso.NumRighe[0], 3);
    // A workout whose first row is empty: no line, balancing asked over an empty range.
    salva(f.db, 61, 0, {});
    f.balanced.clear();
    f.espandi(61, 2);
    EXPECT_EQ(AllenamentoEspanso.NumRighe[0], 0);
    EXPECT_EQ(f.balanced, (QList<QPair<int, int>>{{1, 0}}));
}

TEST(LinearExpansion, MicroCyclesReadEveryStoredWorkout)
{
    Fixture f;
    salva(f.db, 70, 0, {{99, "T", "001500", 8, "V10.0"}});
    salva(f.db, 70, 1, {{1, "KG", "006000", 3}});
    salva(f.db, 70, 2, {{2, "KG", "008000", 1}, {4, "KG", "005000", 3}});
    f.espandi(70, 16);
    EXPECT_EQ(AllenamentoEspanso.NumSedute, 3);
    EXPECT_EQ(f.balanced, (QList<QPair<int, int>>{{1, 1}, {21, 21}, {41, 42}}));
    EXPECT_EQ(AllenamentoEspanso.UMPrincipale, "T");
    // 0 h 01' 50" 0: 110 seconds.
    EXPECT_EQ(AllenamentoEspanso.CaricoMax[1], 110.0);
    // For codes up to 14 only workout 0 is read.
    f.balanced.clear();
    EXPECT_TRUE(f.espandi(70, 1)) << "workout 0 runs";
    EXPECT_EQ(f.balanced.size(), 1);

    // The running flag is the last workout's: workout 0 runs, workout 1 does not.
    Fixture g;
    salva(g.db, 71, 0, {{99, "T", "001500", 8, "V10.0"}});
    salva(g.db, 71, 1, {{1, "KG", "006000", 3}});
    EXPECT_FALSE(g.espandi(71, 15));
    // Workout 0 without exercises: no workout is read.
    Fixture h;
    salva(h.db, 72, 0, {});
    salva(h.db, 72, 1, {{1, "KG", "006000", 3}});
    h.espandi(72, 17);
    EXPECT_EQ(AllenamentoEspanso.NumSedute, 0);
    EXPECT_TRUE(h.balanced.isEmpty());
}

TEST(LinearExpansion, UnknownArchivesGiveEmptyValuesNotThePreviousLines)
{
    Fixture f;
    salva(f.db, 80, 0, {{1, "KG", "006000", 3}, {77, "ZZ", "001000", 55}});
    f.espandi(80, 2);
    const tAllenamentoEspanso &ae = AllenamentoEspanso;
    EXPECT_EQ(ae.EsNum[2], 77);
    EXPECT_EQ(ae.EsDescrizione[2], "");
    EXPECT_EQ(ae.EsImg[2], "");
    EXPECT_EQ(ae.QNumb[2], 55);
    EXPECT_EQ(ae.QMnem[2], "");
    EXPECT_EQ(ae.Recupero[2], "");
    EXPECT_EQ(ae.SerieBase[2], 0);
    EXPECT_EQ(ae.PercentualeBase[2], 100.0);
    EXPECT_EQ(ae.Arrotondamento[2], 0.0) << "a unit missing from the table";
}

TEST(LinearExpansion, ABaseSeriesBeyondSixteenBitsIsSkippedNotFatal)
{
    Fixture f;
    ASSERT_TRUE(f.db.exec("UPDATE TabQualita SET Q_CORSE = 40000 WHERE Q_NUMB = '1'"));
    AllenamentoEspanso.SerieBase[1] = 9; // left by another programme
    salva(f.db, 81, 0, {{2, "KG", "009000", 1}, {1, "KG", "006000", 3}});
    EXPECT_NO_THROW(f.espandi(81, 2));
    EXPECT_EQ(AllenamentoEspanso.SerieBase[1], 0);
    EXPECT_EQ(AllenamentoEspanso.RipetizioniBase[1], 3) << "the rest of the line is read";
    EXPECT_EQ(AllenamentoEspanso.NumRighe[0], 2);
    EXPECT_EQ(AllenamentoEspanso.SerieBase[2], 4);
    // Repetitions are not among the reads whose failure is ignored.
    ASSERT_TRUE(f.db.exec("UPDATE TabQualita SET Q_CORR2 = 20000 WHERE Q_NUMB = '3'"));
    EXPECT_THROW(f.espandi(81, 2), runtime::RuntimeError);
}

TEST(LinearExpansion, SingleTimedRepetitionAndRunningLines)
{
    EXPECT_EQ(CaricoDiRiferimento("0.01.30.5", "T"), 90.5);
    EXPECT_EQ(CaricoDiRiferimento("0.01.30.5", "tm"), 90.5);
    EXPECT_EQ(CaricoDiRiferimento("012.50", "KG"), 12.5);
    struct Case { const char *um; double metri; bool corsa; };
    for (const Case &c : {Case{"KG", 0, false}, Case{"KG", 400, true}, Case{"t", 0, true}, Case{"MT", 0, false}})
        EXPECT_EQ(LineaDiCorsa(c.um, c.metri), c.corsa) << c.um << " " << c.metri;

    Fixture f;
    ASSERT_TRUE(f.db.exec("UPDATE TabQualita SET Q_CORR1 = 1, Q_CORR2 = 0, Q_CORSE = 1 WHERE Q_NUMB = '7'"));
    salva(f.db, 90, 0, {{110, "T", "000320", 7, "m1000"}, {110, "KG", "000320", 7, "m1000"}});
    f.espandi(90, 2);
    EXPECT_TRUE(AllenamentoEspanso.RipetizioneSingola[1]);
    EXPECT_FALSE(AllenamentoEspanso.RipetizioneSingola[2]) << "not a time unit";

    // One repetition of one series, and only that, with R1 = 1 and no increment of repetitions.
    struct Singola { double r1, r2, serie; const char *um; bool singola; };
    for (const Singola &c : {Singola{1, 0, 1, "t", true}, Singola{2, 0, 1, "T", false}, Singola{1, 1, 1, "T", false},
                             Singola{1, 0, 2, "T", false}}) {
        Fixture g;
        ASSERT_TRUE(g.db.exec(QString("UPDATE TabQualita SET Q_CORR1 = %1, Q_CORR2 = %2, Q_CORSE = %3 WHERE Q_NUMB = '7'")
                                  .arg(c.r1).arg(c.r2).arg(c.serie)));
        salva(g.db, 91, 0, {{110, c.um, "000320", 7, "m1000"}});
        g.espandi(91, 2);
        EXPECT_EQ(AllenamentoEspanso.RipetizioneSingola[1], c.singola) << c.r1 << " " << c.r2 << " " << c.serie << c.um;
    }
}

// A line's modality is a distance by the row its mnemonic finds in the archive, as the computation
// takes it: the viewer's running flag (a line of "MT", no time unit, runs over a distance only) and
// the series balancing, which runs before any training is computed, read its metres.
TEST(LinearExpansion, ALinesModalityIsADistanceByItsRowInTheArchive)
{
    Fixture f;
    for (const char *riga : {"BIL|Bilanciere", "PISTA12|m1200", "m1200|PISTA12", "m-400|m-400", "m0|m0", "mabc|mabc",
                             "m400|m400"}) {
        const QStringList campi = QString::fromLatin1(riga).split('|');
        f.attrezzi.append(campi[0], campi[1]);
    }
    struct Case { const char *mod; double metri; };
    const Case cases[] = {{"PISTA12", 1200}, {"m1200", 0}, {"m-400", 0}, {"m0", 0}, {"mabc", 0}, {"m400", 400},
                          {"BIL", 0}, {"NESSUNO", 0}};
    int numero = 95;
    for (const Case &c : cases) {
        salva(f.db, ++numero, 0, {{99, "MT", "003000", 9, c.mod}});
        AllenamentoEspanso.MetriModalita[1] = -1; // left by another programme
        double bilanciati = -1;
        AllenamentoEspanso.CodicePeriodizzazione = 2;
        const bool corsa = EspandiLineare(numero, f.cn, f.attrezzi,
                                          [&](int, int) { bilanciati = AllenamentoEspanso.MetriModalita[1]; });
        EXPECT_EQ(AllenamentoEspanso.MetriModalita[1], c.metri) << c.mod;
        EXPECT_EQ(bilanciati, c.metri) << c.mod << ": the balancing reads the metres of this programme";
        EXPECT_EQ(corsa, c.metri != 0) << c.mod;
    }
}

TEST(LinearExpansion, StoredLoadsBecomeNumbers)
{
    Fixture f;
    // 0 h 01' 30" 5 stored as digits and laid out as a time; 12.50 kg laid out by the unit's mask.
    salva(f.db, 92, 0, {{99, "T", "001305", 8}, {1, "KG", "001250", 3}, {10, "UN", "000015", 12}});
    f.espandi(92, 2);
    EXPECT_EQ(AllenamentoEspanso.CaricoMax[1], 90.5);
    EXPECT_EQ(AllenamentoEspanso.CaricoMax[2], 12.5);
    EXPECT_EQ(AllenamentoEspanso.CaricoMax[3], 15.0);
    EXPECT_EQ(AllenamentoEspanso.Arrotondamento[1], 5.0) << "the time unit's step";
}

TEST(LinearExpansion, ReadsOnlyTheLinearValuesOfTheQuality)
{
    Fixture f;
    ASSERT_TRUE(f.db.exec("UPDATE TabQualita SET Q_LUNC1 = 10, Q_LUNC2 = 20, Q_LUNR1 = 30, Q_LUNR2 = 40, Q_LUNSE = 50,"
                          " Q_LUNVE = 'X', Q_LUNRE = '9.99' WHERE Q_NUMB = '3'"));
    salva(f.db, 93, 0, {{1, "KG", "006000", 3}});
    for (qint16 code : {1, 7, 16}) {
        f.espandi(93, code);
        const tAllenamentoEspanso &ae = AllenamentoEspanso;
        EXPECT_EQ(ae.PercentualeBase[1], 65.0) << code;
        EXPECT_EQ(ae.RipetizioniBase[1], 8) << code;
        EXPECT_EQ(ae.IncrementoRipetizioni[1], 1) << code;
        EXPECT_EQ(ae.SerieBase[1], 4) << code;
        EXPECT_EQ(ae.Velocita[1], "M") << code;
        EXPECT_EQ(ae.Recupero[1], "01.30") << code;
    }
}

TEST(LinearExpansion, AWorkoutWithoutLinesIsBalancedAsAnEmptyRange)
{
    Fixture f;
    // Limits set, no line: the real balancing is asked for lines 1 to 0 and changes nothing.
    salva(f.db, 94, 0, {});
    ASSERT_TRUE(f.db.exec("UPDATE DettaglioAllenamenti SET CaricoLimite = 500, CaricoMinimo = 100, CaricoMassimo = 900"
                          " WHERE NumeroAllenamento = 94"));
    AllenamentoEspanso.SerieBase[1] = 7;
    AllenamentoEspanso.CodicePeriodizzazione = 3;
    EspandiLineare(94, f.cn, f.attrezzi, [](int first, int last) {
        qint16 ultimo = qint16(last);
        BilanciaSerie(qint16(first), ultimo);
    });
    EXPECT_EQ(AllenamentoEspanso.NumRighe[0], 0);
    EXPECT_EQ(AllenamentoEspanso.CaricoLimite[0], 500);
    EXPECT_EQ(AllenamentoEspanso.SerieBase[1], 7) << "a line not read keeps what it held";
}

TEST(PyramidalLoading, ReadsTheSevenStepsAndTheUnitsRounding)
{
    Fixture f;
    salva(f.db, 100, 0, {{1, "KG", "006000", 1}, {2, "KG", "008000", 3}, {99, "T", "002450", 8}, {4, "KG", "005000", 2}});
    AllenamentoEspanso.Arrotondamento[1] = 7; // left by another programme
    CaricaPiramide(100, f.cn);
    const tAllenamentoEspanso &ae = AllenamentoEspanso;
    EXPECT_EQ(ae.NumRighe[0], 4);
    EXPECT_EQ(ae.Arrotondamento[1], 2.5);
    EXPECT_EQ(ae.CaricoMax[3], 165.0) << "0 h 02' 45\" 0";
    // Forza massima: 70..100 % over 8..1 repetitions.
    for (int p = 0; p < 7; ++p) {
        EXPECT_EQ(ae.PercentualiPiramide[IndicePiramide(1, p)], 70 + 5 * p);
        EXPECT_EQ(ae.RipetizioniPiramide[IndicePiramide(1, p)], QList<int>({8, 6, 5, 4, 3, 2, 1})[p]);
    }
    EXPECT_EQ(ae.Velocita[1], "L");
    EXPECT_EQ(ae.Recupero[1], "03.00");
    EXPECT_EQ(ae.Pausa[1], "03.00");
    EXPECT_EQ(ae.EsDescrizione[2], "Squat");
}

TEST(PyramidalLoading, CountsItsLinesAfreshAndEmptiesUnknownQualities)
{
    Fixture f;
    QList<Riga> venti;
    for (int r = 0; r < 20; ++r)
        venti.append({1, "KG", "006000", 1});
    salva(f.db, 101, 0, venti);
    CaricaPiramide(101, f.cn);
    EXPECT_EQ(AllenamentoEspanso.NumRighe[0], 20);
    EXPECT_EQ(AllenamentoEspanso.PercentualiPiramide[IndicePiramide(20, 6)], 100);

    // A shorter programme after it: four lines, the unknown quality and exercise of line 2 read as
    // empty texts and zero steps, not as the values of line 1.
    salva(f.db, 102, 0, {{1, "KG", "006000", 1}, {77, "KG", "005000", 55}, {2, "KG", "008000", 3}, {4, "KG", "005000", 2},
                         {}, {1, "KG", "006000", 1}});
    CaricaPiramide(102, f.cn);
    const tAllenamentoEspanso &ae = AllenamentoEspanso;
    EXPECT_EQ(ae.NumRighe[0], 4);
    EXPECT_EQ(ae.EsNum[2], 77);
    EXPECT_EQ(ae.EsDescrizione[2], "");
    EXPECT_EQ(ae.QNumb[2], 55);
    EXPECT_EQ(ae.QMnem[2], "");
    EXPECT_EQ(ae.Recupero[2], "");
    EXPECT_EQ(ae.Velocita[2], "");
    for (int p = 0; p < 7; ++p) {
        EXPECT_EQ(ae.PercentualiPiramide[IndicePiramide(2, p)], 0) << p;
        EXPECT_EQ(ae.RipetizioniPiramide[IndicePiramide(2, p)], 0) << p;
    }
    EXPECT_EQ(ae.PercentualiPiramide[IndicePiramide(3, 0)], 60) << "line 3 reads its own quality again";
}

TEST(LinearExpansion, TheMainUnitSkipsBlankUnitsButNotATab)
{
    const struct
    {
        QStringList unita;
        QString principale;
    } cases[] = {
        {{"  ", "KG"}, "KG"},
        {{"\t", "KG"}, "\t"}, // a tab is a unit's text, not a blank
        {{" ", "  "}, " "},   // no unit at all: one blank
    };
    int n = 80;
    for (const auto &c : cases) {
        Fixture f;
        QList<Riga> righe;
        for (const QString &u : c.unita)
            righe.append({1, u, "006000", 3});
        salva(f.db, ++n, 0, righe);
        f.espandi(n, 2);
        EXPECT_EQ(AllenamentoEspanso.UMPrincipale, c.principale) << c.unita.join('|').toStdString();
    }
}
