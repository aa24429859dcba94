// The check the units window makes before deleting a unit, on a database of 10,000 stored workouts
// of one to twenty rows each (written by the workout codec, units drawn from the sample's): every
// count of the window's list of what uses a unit, run as the window runs it, for a unit nothing uses
// (each stored text is read whole). Beside it, the stored-workout count alone, and the engine's own
// scan of the same texts by LIKE as the floor of any look into them.
#include "archives/frmUM.h"
#include "calc/TestoEsercizi.h"
#include "data/De01.h"
#include "db/Command.h"
#include "SameRun.h"
#include "SampleDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

constexpr int kWorkouts = 10000;

struct Exercise
{
    qint16 num;
    const char *des, *att, *mod, *imp, *um, *carico, *qua;
};

const Exercise kExercises[] = {
    {1, "Panca piana", "BIL", "LIBERA", "PRONA", "KG", "006000", "IPERT"},
    {2, "Squat", "BIL", "LIBERA", "", "KG", "009000", "FMAX"},
    {4, "Lat machine", "CAVI", "LENTA", "PRONA", "KG", "004500", "IPERT"},
    {10, "Crunch addominale", "CORPO", "LIBERA", "", "UN", "000015", "ADDOM"},
    {99, "Corsa su tapis roulant", "TAPIS", "V09.0", "", "T", "015000", "RAERO"},
    {110, "Corsa in pista", "PISTA", "m1000", "", "T", "003200", "PAERO"},
    {111, "Allunghi", "PISTA", "m100", "", "MT", "000800", "VEL"},
    {120, "Cyclette", "CYC", "LIBERA", "", "FC", "014000", "RAERO"},
};

// A programme workout as the editor stores it: 1 to 20 exercise rows, then empty rows.
QString workoutText(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> rows(1, 20), pick(0, int(std::size(kExercises)) - 1);
    clsAllenamento seduta;
    const int used = rows(rng);
    for (int r = 1; r <= modKorlib::kRighePerTesto; ++r) {
        clsRecord row;
        if (r <= used) {
            const Exercise &e = kExercises[pick(rng)];
            row.setnumEse(e.num);
            row.setdesEse(e.des);
            row.setnumAtt(qint16(e.num % 7 + 1));
            row.setdesAtt(e.att);
            row.setnumMod(20);
            row.setdesMod(e.mod);
            row.setnumImp(*e.imp ? 50 : 0);
            row.setdesImp(e.imp);
            row.setUM(e.um);
            row.setCarico(e.carico);
            row.setnumQua(qint16(r % 15 + 1));
            row.setdesQua(e.qua);
        }
        seduta.AddRow(row, modKorlib::ChiaveRiga(r));
    }
    return *modKorlib::EserciziInTesto(seduta, modKorlib::tFormaNumeri::Allenamento);
}

// The sample database with 10,000 workouts more, seven to a programme.
struct BenchDb : bench::SampleDatabase
{
    BenchDb()
    {
        sqlite3 *db = create(true);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO DettaglioAllenamenti VALUES (?, ?, '00001', '00001', 0, 0, 0, 10, ?, "
                               "'coach', '2026-01-01')", -1, &st, nullptr);
        std::mt19937 rng(2026);
        for (int i = 0; i < kWorkouts; ++i) {
            const QByteArray text = workoutText(rng).toUtf8();
            const QByteArray flag = QByteArray::number(i % 7);
            sqlite3_bind_int(st, 1, 1000 + i / 7);
            sqlite3_bind_text(st, 2, flag.constData(), int(flag.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

qint64 count(const db::ConnectionPtr &cn, const QString &sql, const QString &unit)
{
    db::Command cmd;
    cmd.ActiveConnection = cn;
    cmd.CommandText = sql;
    cmd.append(QStringLiteral("@k1"), db::adVarWChar, 50, unit);
    return cmd.Execute()->value(0).toLongLong();
}

struct Fixture
{
    BenchDb file;
    De01 de;
    Fixture() { de.Cn01()->Open(file.path); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Every count the window makes before asking to confirm a delete.
void DeleteCheck_AllUses(benchmark::State &state)
{
    const db::ConnectionPtr cn = fixture().de.Cn01();
    const auto uses = frmUM::umConfig().uses;
    for (auto _ : state) {
        qint64 users = 0;
        for (const auto &use : uses)
            users += count(cn, use.count, QStringLiteral("WT"));
        benchmark::DoNotOptimize(users);
    }
    state.counters["workouts/s"] = benchmark::Counter(kWorkouts, benchmark::Counter::kIsIterationInvariantRate);
}

// The count of the stored workouts alone.
void DeleteCheck_StoredWorkouts(benchmark::State &state)
{
    const db::ConnectionPtr cn = fixture().de.Cn01();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            count(cn, QStringLiteral("SELECT count(*) FROM DettaglioAllenamenti WHERE USA_UM(Esercizi, ?1)"), "WT"));
    state.counters["workouts/s"] = benchmark::Counter(kWorkouts, benchmark::Counter::kIsIterationInvariantRate);
}

// The engine scanning the same texts for the unit between field ends: no row reading at all.
void Reference_LikeScan(benchmark::State &state)
{
    const db::ConnectionPtr cn = fixture().de.Cn01();
    for (auto _ : state)
        benchmark::DoNotOptimize(count(
            cn, QStringLiteral("SELECT count(*) FROM DettaglioAllenamenti WHERE Esercizi LIKE '%#' || ?1 || '#%'"),
            "WT"));
    state.counters["workouts/s"] = benchmark::Counter(kWorkouts, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(DeleteCheck_AllUses)->Unit(benchmark::kMillisecond)->Apply(bench::repeated15);
BENCHMARK(DeleteCheck_StoredWorkouts)->Unit(benchmark::kMillisecond)->Apply(bench::repeated15);
BENCHMARK(Reference_LikeScan)->Unit(benchmark::kMillisecond)->Apply(bench::repeated15);

} // namespace

int main(int argc, char **argv)
{
    bench::runInterleaved(argc, argv);
    return 0;
}
