// Time of computing every training of a programme's cycle (expansion done) as the sheets, the page
// and the annual points do it: one job reading the equipment list from the database and computing
// a 20-line programme of code 1 (36 trainings), with weight, running, paced-run and walking lines
// and the two line formulas; beside its reference in the same run, reading the rows each training's
// computation needs (the equipment list) from SQLite with its statement prepared once. Also the code 16
// cycle with three workouts on a list already read, and the balancing of one 20-line workout.
#include "SameRun.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/CalcolaSeduta.h"
#include "calc/ComputationJob.h"
#include "calc/Periodizzazione.h"
#include "calc/modKorlib.h"
#include "data/De01.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace modKorlib;

namespace {

EquipmentTable elenco()
{
    EquipmentTable t;
    for (int n = 1; n <= 119; ++n)
        t.append(QStringLiteral("A%1").arg(n), QStringLiteral("Attrezzo %1").arg(n));
    t.append(QStringLiteral("DIST"), QStringLiteral("Distanze"));
    for (int m = 100; m <= 4000; m += 100)
        t.append(QStringLiteral("m%1").arg(m), QStringLiteral("m%1").arg(m));
    return t;
}

// Row r of workout k: mostly weights, then runs over distances, a paced run and a walk.
void riga(int k, int r)
{
    tAllenamentoEspanso &a = AllenamentoEspanso;
    const int i = Linea(k, r);
    const int tipo = r % 5;
    a.UM[i] = tipo == 1 ? "T" : tipo == 2 ? "MT" : tipo == 3 && r == 3 ? "M" : "KG";
    a.EsNum[i] = qint16(tipo == 3 && r == 3 ? 110 : r);
    a.CaricoMax[i] = a.UM[i] == "T" ? 180 + r : a.UM[i] == "KG" ? 60 + r : 2000;
    a.PercentualeBase[i] = 70;
    a.IncrementoPercentuale[i] = a.UM[i] == "T" ? -2 : 2;
    a.RipetizioniBase[i] = a.UM[i] == "KG" ? 6 : 1;
    a.IncrementoRipetizioni[i] = a.UM[i] == "KG" ? 1 : 0;
    a.RipetizioniMassime[i] = qint16(a.RipetizioniBase[i] + 3 * a.IncrementoRipetizioni[i]);
    a.SerieBase[i] = 3;
    a.SerieMassime[i] = 3;
    a.Arrotondamento[i] = a.UM[i] == "KG" ? 2.5 : 1;
    a.desMod[i] = a.UM[i] == "T" ? QStringLiteral("m%1").arg(100 * (r % 10 + 5)) : QStringLiteral("A%1").arg(r);
    a.desImp[i] = a.UM[i] == "MT" ? QStringLiteral("4.30") : QStringLiteral("PRONA");
    a.Recupero[i] = QStringLiteral("1.30");
    a.Pausa[i] = QStringLiteral("2.00");
}

void programma(qint16 codice, qint16 sedute)
{
    AllenamentoEspanso = {};
    InizializzaPeriodizzazioni();
    tAllenamentoEspanso &a = AllenamentoEspanso;
    a.CodicePeriodizzazione = codice;
    a.NumSedute = sedute;
    a.NumPassi = codice == 1 ? 5 : 3;
    a.CicloRipetizioni = 4;
    a.UMPrincipale = "KG";
    dPesoAtleta = 70;
    sFormulaQta = QStringLiteral("GC(0)*GR(0)*GS(0)/100");
    sFormulaInt = QStringLiteral("GT(0)/60");
    for (int k = 0; k < sedute; ++k) {
        for (int r = 1; r <= 20; ++r)
            riga(k, r);
        a.NumRighe[k] = 20;
        a.CaricoLimite[k] = 30000;
        a.CaricoMinimo[k] = 15000;
        a.CaricoMassimo[k] = 25000;
        qint16 last = qint16(Linea(k, 20));
        BilanciaSerie(qint16(Linea(k, 1)), last);
    }
}

// The database of the job: the schema with the equipment list above in TabAttrezzi.
struct BenchDb
{
    QTemporaryDir dir;
    QString path = dir.filePath("bench.db");
    BenchDb()
    {
        QFile schema(QString(LUMARO_SQL_DIR) + "/schema.sql");
        schema.open(QIODevice::ReadOnly);
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES (?, ?, ?)", -1, &st, nullptr);
        const EquipmentTable t = elenco();
        QStringList mnemonics;
        for (int n = 1; n <= 119; ++n)
            mnemonics << QStringLiteral("A%1").arg(n);
        mnemonics << QStringLiteral("DIST");
        for (int m = 100; m <= 4000; m += 100)
            mnemonics << QStringLiteral("m%1").arg(m);
        for (int n = 1; n <= t.count(); ++n) {
            sqlite3_bind_text(st, 1, QByteArray::number(n).constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, t.description(n).toUtf8().constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, mnemonics[n - 1].toUtf8().constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

// One sheet's computation: a job, and every training of the cycle computed as the sheets ask it.
void LumaroCycle(benchmark::State &state)
{
    BenchDb file;
    De01 catalogue;
    catalogue.Cn01()->Open(file.path);
    programma(1, 1);
    const tAllenamentoEspanso &a = AllenamentoEspanso;
    const qint16 trainings = qint16(a.AllenamentiPerCodice[1]);
    for (auto _ : state) {
        ComputationJob job(catalogue);
        for (qint16 n = 1; n <= trainings; ++n) {
            PassoProgressione(n);
            const qint16 k = a.SedutaCorrente;
            CalcolaSeduta(n, a.Passo, qint16(Linea(k, 1)), qint16(Linea(k, a.NumRighe[k])));
        }
        benchmark::DoNotOptimize(a.TotaleKcal);
    }
}

// The reference: the rows each training's computation needs (the equipment list) read from SQLite,
// once per training of the cycle, with the catalogue's statement prepared once.
void ReferenceRead(benchmark::State &state)
{
    BenchDb file;
    De01 catalogue;
    catalogue.Cn01()->Open(file.path); // the same connection set-up, with its SQL functions
    sqlite3 *db = catalogue.Cn01()->handle();
    const QByteArray sql = catalogue.CommandText("cmd_LstAttrezzi").toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    const int columns = sqlite3_column_count(st);
    InizializzaPeriodizzazioni();
    const int trainings = AllenamentoEspanso.AllenamentiPerCodice[1];
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int n = 1; n <= trainings; ++n) {
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    bytes += std::size_t(sqlite3_column_bytes(st, c)) + (sqlite3_column_text(st, c) ? 1 : 0);
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(st);
}

void ciclo(benchmark::State &state, qint16 codice, qint16 sedute)
{
    programma(codice, sedute);
    const EquipmentTable attrezzi = elenco();
    const tAllenamentoEspanso &a = AllenamentoEspanso;
    const qint16 trainings = qint16(a.AllenamentiPerCodice[codice] * sedute);
    for (auto _ : state) {
        for (qint16 n = 1; n <= trainings; ++n) {
            PassoProgressione(n);
            const qint16 k = a.SedutaCorrente;
            CalcolaSeduta(n, a.Passo, qint16(Linea(k, 1)), qint16(Linea(k, a.NumRighe[k])), attrezzi);
        }
        benchmark::DoNotOptimize(a.TotaleKcal);
    }
    state.counters["per_training"] = benchmark::Counter(double(trainings), benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
}

void bilanciamento(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        programma(1, 1);
        AllenamentoEspanso.CaricoMinimo[0] = 40000; // far above: many raising steps
        AllenamentoEspanso.CaricoMassimo[0] = 80000;
        state.ResumeTiming();
        qint16 last = 20;
        BilanciaSerie(1, last);
        benchmark::DoNotOptimize(AllenamentoEspanso.SerieMassime[20]);
    }
}

} // namespace

BENCHMARK(LumaroCycle)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated15);
BENCHMARK(ReferenceRead)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated15);
BENCHMARK_CAPTURE(ciclo, code1_36_trainings_list_read, 1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ciclo, code16_3_workouts_list_read, 16, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(bilanciamento)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    bench::runInterleaved(argc, argv);
    return 0;
}
