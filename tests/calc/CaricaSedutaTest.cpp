// Loading stored workouts into the shared workouts: rows and loads as the viewers read them, the
// per-workout limits, missing workouts, and the count of workouts per micro-cycle.
#include "DbFixture.h"
#include "QStringPrinter.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/CaricaSeduta.h"
#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "calc/modStdSedute.h"
#include "data/clsDettaglioAllenamenti.h"
#include "runtime/RuntimeError.h"

#include <gtest/gtest.h>

using modKorlib::AllenamentoEspanso;

namespace {

// A one-character string holding NUL. Empty fields are filled with it, and store() splices it into
// SQL as char(0), since it cannot be typed inside a quoted literal.
const QString kNul(QChar(0));

QString emptyRow()
{
    // Twelve fields, each a NUL followed by '#', then the '^' that ends a row. This is a row with
    // no exercise, and twenty of them make an empty workout.
    return (kNul + "#").repeated(12) + "^";
}

QString row(int numEse, const QString &unit, const QString &load)
{
    // Both %1 become the exercise number padded to three digits, so 12 gives "012#Es 012#". The
    // unit and the raw load fill fields nine and ten. Equipment 004 BIL and quantity 003 FOR are
    // the same in every row.
    return QStringLiteral("%1#Es %1#004#BIL#000##000##%2#%3#003#FOR#^")
        .arg(numEse, 3, 10, QChar(u'0'))
        .arg(unit, load);
}

QString workoutText(const QStringList &rows)
{
    // Pads to twenty rows, so a workout always has twenty. With twenty or more rows given, the
    // loop adds nothing.
    QString text = rows.join(QString());
    for (qsizetype k = rows.size(); k < 20; ++k)
        text += emptyRow();
    return text;
}

// Each test starts from a cleared shared workout, seven fresh workout objects and a fresh scratch
// row. Every test shares the units that laid-out loads depend on.
class CaricaSeduta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AllenamentoEspanso = {};
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        // Columns are code, description, step and mask. A load read under a unit is laid out by
        // that unit's mask, so "12" under UN reads "012" and "12500" under "###.##" reads
        // "125.00".
        ASSERT_TRUE(fx.db.exec("INSERT INTO TabUnitaMisura VALUES ('KG', 'Chilogrammi', 2.5, '###.##');"
                               "INSERT INTO TabUnitaMisura VALUES ('UN', 'Unità', 1, '###');"
                               "INSERT INTO TabUnitaMisura VALUES ('T', 'Tempo', 5, '#.##.##.#');"));
    }
    void TearDown() override
    {
        // Shared state is cleared and released so that no later test inherits these workouts.
        AllenamentoEspanso = {};
        for (auto &w : modStd::objSedute)
            w.reset();
        modStd::objRiga.reset();
    }

    void store(int programme, int k, const QString &text, double min = 0, double max = 0, double limit = 0,
               int unloading = 0)
    {
        // Min, max, limit and unloading land in the numeric columns of the stored workout. Each
        // NUL in the text closes the literal, appends char(0) and reopens it, so SQLite rebuilds
        // the exact text.
        ASSERT_TRUE(fx.db.exec(QStringLiteral("INSERT INTO DettaglioAllenamenti VALUES (%1, '%2', '', '', %3, %4, %5, %6, "
                                              "'%7', 'test', NULL)")
                                   .arg(programme)
                                   .arg(k)
                                   .arg(min)
                                   .arg(max)
                                   .arg(limit)
                                   .arg(unloading)
                                   .arg(QString(text).replace(kNul, "' || char(0) || '"))))
            << fx.db.lastError().toStdString();
    }

    // Dereferences slot k unchecked, so the slot must be filled, either by SetUp or by a
    // CaricaSeduta call.
    clsAllenamento &workout(int k) { return *modStd::objSedute[std::size_t(k)]; }

    // db runs setup SQL on the same database that cn, the connection handed to the code under
    // test, reads.
    DbFixture fx;
};

} // namespace

TEST_F(CaricaSeduta, LoadsRowsWithLoadsLaidOutByUnit)
{
    // Programme 7, workout 2. The fractional min, max and limit (1000.5, 2500.5, 3000.4) test how
    // the loader rounds them.
    store(7, 2,
          workoutText({row(12, "KG", "120.00"), row(5, "UN", "12"), row(9, "T", "0.01.30.5"), row(10, "", "12"),
                       row(11, "ZZ", "12500")}),
          1000.5, 2500.5, 3000.4, 15);
    modKorlib::CaricaSeduta(7, 2, fx.cn);
    clsAllenamento &w = workout(2);
    // The three-row text was padded to twenty, and all twenty are loaded.
    ASSERT_EQ(w.Count(), 20);
    const struct
    {
        const char *key;
        qint16 numEse;
        const char *unit, *load;
    } rows[] = {
        {"01", 12, "KG", "120.00"}, {"02", 5, "UN", "012"}, {"03", 9, "T", "0.01.30.5"},
        {"04", 10, "", "0.00.01.2"}, // no unit: the time unit of the row before
        {"05", 11, "ZZ", "125.00"},  // a unit missing from the table: "###.##"
    };
    for (const auto &r : rows) {
        EXPECT_EQ(w.Item(r.key).numEse(), r.numEse) << r.key;
        EXPECT_EQ(w.Item(r.key).UM(), r.unit) << r.key;
        EXPECT_EQ(w.Item(r.key).Carico(), r.load) << r.key;
        EXPECT_EQ(w.Item(r.key).numAtt(), 4);
        EXPECT_EQ(w.Item(r.key).desAtt(), "BIL");
        EXPECT_EQ(w.Item(r.key).numQua(), 3);
    }
    for (int k = 6; k <= 20; ++k)
        EXPECT_EQ(w.Item(modKorlib::ChiaveRiga(k)), clsRecord());
    // Row 20 was empty, so the scratch row compares equal to a default record.
    EXPECT_EQ(*modStd::objRiga, clsRecord()); // the scratch row holds the last row read
    EXPECT_EQ(AllenamentoEspanso.CaricoMinimo[2], 1000); // halves to even
    // 2500.5 also rounds to the even neighbour, and the limit 3000.4 simply rounds down.
    EXPECT_EQ(AllenamentoEspanso.CaricoMassimo[2], 2500);
    EXPECT_EQ(AllenamentoEspanso.CaricoLimite[2], 3000);
    EXPECT_EQ(AllenamentoEspanso.PercentualeScarico[2], 15);
}

TEST_F(CaricaSeduta, FirstRowWithoutUnitReadsAsHundredths)
{
    // Row 1 has no unit and no row before it, so "12" is laid out under "###.##" as 0.12. Min 2.5,
    // max 3.5 and limit 0.5 round half to even: 2, 4 and 0.
    store(1, 0, workoutText({row(1, "", "12"), row(2, "UN", "7")}), 2.5, 3.5, 0.5);
    modKorlib::CaricaSeduta(1, 0, fx.cn);
    EXPECT_EQ(workout(0).Item("01").Carico(), "000.12");
    EXPECT_EQ(workout(0).Item("02").Carico(), "007");
    EXPECT_EQ(AllenamentoEspanso.CaricoMinimo[0], 2);
    EXPECT_EQ(AllenamentoEspanso.CaricoMassimo[0], 4);
    EXPECT_EQ(AllenamentoEspanso.CaricoLimite[0], 0);
}

TEST_F(CaricaSeduta, EmptyAndMissingWorkoutsLoadAsTwentyEmptyRows)
{
    store(3, 0, emptyRow().repeated(20), 10, 20, 30, 5);
    // Reading the workout back with flag "0" shows the NUL characters survive the round trip
    // through the database.
    clsDettaglioAllenamenti stored; // the code-0 fields reach the database and come back
    stored.setActiveConnection(fx.cn);
    stored.setNumeroAllenamento(3);
    stored.setFlagAllenamento("0");
    stored.GetData();
    ASSERT_EQ(stored.Esercizi(), emptyRow().repeated(20));
    // Workout 0 is stored with twenty empty rows, and workout 1 has no stored row. Both drop the
    // stale row and get keys 01 to 20. The stale limit and unloading of 99 become the stored
    // values for workout 0 and zero for workout 1.
    for (int k : {0, 1}) { // stored empty, then not stored at all
        AllenamentoEspanso.CaricoLimite[k] = 99;
        AllenamentoEspanso.PercentualeScarico[k] = 99;
        workout(k).AddRow(clsRecord(), "stale");
        modKorlib::CaricaSeduta(3, qint16(k), fx.cn);
        ASSERT_EQ(workout(k).Count(), 20);
        for (int r = 1; r <= 20; ++r) {
            EXPECT_EQ(workout(k).keyAt(r), modKorlib::ChiaveRiga(r));
            EXPECT_EQ(workout(k).Item(r), clsRecord());
        }
    }
    EXPECT_EQ(AllenamentoEspanso.CaricoLimite[0], 30);
    EXPECT_EQ(AllenamentoEspanso.PercentualeScarico[0], 5);
    EXPECT_EQ(AllenamentoEspanso.CaricoLimite[1], 0);
    EXPECT_EQ(AllenamentoEspanso.PercentualeScarico[1], 0);
}

TEST_F(CaricaSeduta, CreatesTheSharedObjectsWhenMissingAndRefusesOtherWorkouts)
{
    // Null slots are rebuilt by the load itself. Workout numbers outside 0 to 6, checked here at
    // -1 and 7, raise runtime error 9 instead.
    modStd::objSedute[4].reset();
    modStd::objRiga.reset();
    store(2, 4, workoutText({row(3, "KG", "1")}));
    modKorlib::CaricaSeduta(2, 4, fx.cn);
    ASSERT_TRUE(modStd::objSedute[4]);
    EXPECT_EQ(workout(4).Item("01").Carico(), "000.01");
    ASSERT_TRUE(modStd::objRiga);
    for (qint16 k : {qint16(-1), qint16(7)}) {
        try {
            modKorlib::CaricaSeduta(2, k, fx.cn);
            ADD_FAILURE() << "workout " << k;
        } catch (const runtime::RuntimeError &e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
}

TEST_F(CaricaSeduta, CountOfStoredWorkoutsWithExercises)
{
    const QString withRows = workoutText({row(1, "KG", "1"), row(2, "KG", "1"), row(3, "KG", "1")});
    // Row 1 is empty even though row 2 holds an exercise, which the count treats as no exercises.
    const QString laterRowsOnly = emptyRow() + row(1, "KG", "1") + emptyRow().repeated(18);
    store(1, 0, withRows);
    store(1, 1, withRows);
    store(1, 2, withRows);
    store(1, 3, laterRowsOnly); // ends the count
    store(1, 4, withRows);
    store(2, 0, withRows);
    store(2, 1, withRows);
    store(2, 3, withRows); // "2" missing
    store(3, 1, withRows); // "0" missing
    for (int k = 0; k < 7; ++k)
        store(4, k, withRows);
    store(5, 0, "012#Squat"); // no separator ending the first field: no exercise
    store(6, 0, " 12#Es#^");
    // The count runs from workout 0 upward and stops at the first missing workout or the first
    // whose row 1 is empty. Programme 1 stops at 3 and skips workout 4, programme 2 stops at the
    // missing 2, and programme 99 has nothing stored.
    EXPECT_EQ(modKorlib::ContaSedute(1, fx.cn), 3);
    EXPECT_EQ(modKorlib::ContaSedute(2, fx.cn), 2);
    EXPECT_EQ(modKorlib::ContaSedute(3, fx.cn), 0);
    EXPECT_EQ(modKorlib::ContaSedute(4, fx.cn), 7);
    EXPECT_EQ(modKorlib::ContaSedute(5, fx.cn), 0);
    EXPECT_EQ(modKorlib::ContaSedute(6, fx.cn), 1);
    EXPECT_EQ(modKorlib::ContaSedute(99, fx.cn), 0);
}

// The programme editor counts the workouts of a programme not yet stored as the computation will
// count them once stored: the same count, by the same rule, for every shape of programme.
TEST_F(CaricaSeduta, WorkoutsInMemoryCountAsTheyWillBeStored)
{
    // esercizi holds the exercise numbers of rows 1, 2 and so on for each of the seven workouts,
    // and lette is the expected count. Only row 1 decides, so {1, 0, 3} still counts and -5 counts
    // as an exercise.
    struct Case { const char *name; std::array<std::vector<int>, 7> esercizi; int lette; };
    const Case cases[] = {
        {"none", {}, 0},
        {"the first only", {{{1}}}, 1},
        {"three in sequence", {{{1}, {2, 3}, {4}}}, 3},
        {"all seven", {{{1}, {2}, {3}, {4}, {5}, {6}, {7}}}, 7},
        {"an empty second before a third", {{{1}, {}, {3}}}, 1},
        {"row 1 of the second empty, rows after it", {{{1}, {0, 2, 3}, {4}}}, 1},
        {"the first empty", {{{}, {2}, {3}}}, 0},
        {"a gap in the first workout's rows", {{{1, 0, 3}, {4}}}, 2},
        {"a negative exercise number", {{{-5}, {6}}}, 2},
        {"the seventh after an empty sixth", {{{1}, {2}, {3}, {4}, {5}, {}, {7}}}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores all seven workouts of programme 7 afresh.
        fx.db.exec("DELETE FROM DettaglioAllenamenti");
        std::array<clsAllenamento, 7> sedute;
        for (int k = 0; k < 7; ++k) {
            modKorlib::AzzeraAllenamento(sedute[k]);
            for (std::size_t r = 0; r < c.esercizi[k].size(); ++r)
                sedute[k].Item(modKorlib::ChiaveRiga(int(r) + 1)).setnumEse(qint16(c.esercizi[k][r]));
            // The text stored is exactly what EserciziInTesto produces for the in-memory workout.
            // The stored count and the in-memory count therefore start from the same rows.
            store(7, k, *modKorlib::EserciziInTesto(sedute[k], modKorlib::tFormaNumeri::Allenamento));
        }
        EXPECT_EQ(modKorlib::ContaSedute(7, fx.cn), c.lette);
        // The cycle reads as many under a periodisation of micro-cycles, workout 1 alone under one
        // whose micro-cycle is one training; the editor counts the same before storing.
        for (const qint16 codice : {1, 13, 14, 15, 17}) {
            // Codes 15 and 17 read the whole count. Codes 1, 13 and 14 read 1 even for the "none"
            // case, where ContaSedute gives 0.
            const int ciclo = codice > 14 ? c.lette : 1;
            EXPECT_EQ(modKorlib::SeduteDelCiclo(codice, 7, fx.cn), ciclo) << codice;
            EXPECT_EQ(modKorlib::SeduteLette(sedute, codice), ciclo) << codice;
        }
    }
    // A workout lacking its row 1 counts as one whose row 1 is empty.
    std::array<clsAllenamento, 7> corte;
    corte[0].Add(1, "Panca piana", 0, "", 0, "", 0, "", "KG", "", 0, "", "01");
    corte[2].Add(3, "Lat machine", 0, "", 0, "", 0, "", "KG", "", 0, "", "01");
    // Workout 1 has no rows, so counting stops there and the third workout is never reached.
    EXPECT_EQ(modKorlib::SeduteLette(corte, 16), 1);
}

TEST_F(CaricaSeduta, ArchiveLookUpsOnTheConnection)
{
    ASSERT_TRUE(fx.db.exec("INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale, DataNascita, Sesso, Peso) "
                           "VALUES ('00001', 'Rossi', '1990-05-01', 'F', 60);"
                           "INSERT INTO TabEsercizi (EsNum, EsDescrizione, EsPerM, EsPerF) VALUES ('5', 'Squat', 125, 90);"
                           "INSERT INTO TabUnitaMisura VALUES ('FC', 'Frequenza', 1, '###');"));
    const modKorlib::tRicercheArchivi lookups = modKorlib::RicercheSuConnessione(fx.cn);
    const auto athlete = lookups.atleta("00001");
    ASSERT_TRUE(athlete);
    EXPECT_EQ(athlete->Sesso, "F");
    EXPECT_EQ(athlete->DataNascita, QDate(1990, 5, 1));
    EXPECT_EQ(athlete->Peso, 60);
    EXPECT_FALSE(lookups.atleta("00002"));
    const auto exercise = lookups.esercizio("5");
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->EsPerM, 125);
    EXPECT_EQ(exercise->EsPerF, 90);
    // Exercises are found by their number text exactly, so "005" does not find "5".
    EXPECT_FALSE(lookups.esercizio("005"));
    // Units match in any letter case. An empty or unknown unit gives no mask.
    EXPECT_EQ(lookups.maschera("kg").value_or("none"), "###.##");
    EXPECT_FALSE(lookups.maschera(""));
    EXPECT_FALSE(lookups.maschera("ZZ"));

    // A template applied for the athlete through these look-ups.
    modKorlib::tOpzioniLettura options;
    options.applica = true;
    options.codiceAtleta = "00001";
    // A fixed today keeps the result independent of the day the test runs.
    options.oggi = QDate(2025, 1, 1);
    options.ricerche = lookups;
    clsAllenamento w;
    modKorlib::EserciziDaTesto(w, workoutText({" 5#Squat# 0## 0## 0##KG#999.99# 0##^", " 5#Corsa# 0## 0## 0##FC#99999# 0##^"}),
                               options);
    EXPECT_TRUE(options.applica);
    // The stored 999.99 under KG becomes 54.00, equal to the female percentage 90 of the athlete's
    // 60 kg. It is laid out under "###.##", as the FC row is under "###".
    EXPECT_EQ(w.Item("01").Carico(), "054.00");
    EXPECT_EQ(w.Item("02").Carico(), "175");
}
