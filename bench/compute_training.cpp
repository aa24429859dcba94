// Time of computing every training of a programme's cycle on an equipment list already read: a
// 20-line programme of code 1 (36 trainings) and of code 16 with three workouts (12 trainings), with
// weight, running, paced-run and walking lines and the two line formulas; and the balancing of one
// 20-line workout.
#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/CalcolaSeduta.h"
#include "calc/Periodizzazione.h"
#include "calc/modKorlib.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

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

BENCHMARK_CAPTURE(ciclo, code1_36_trainings, 1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ciclo, code16_3_workouts, 16, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(bilanciamento)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
