// Time of one evaluation of typical line formulas, as the computation runs them twice per line.
#include "calc/clsEvaluator.h"
#include "calc/modKorlib.h"

#include <benchmark/benchmark.h>

namespace {

void evaluate(benchmark::State &state, const char *formula)
{
    modKorlib::GC = 80;
    modKorlib::GR = 10;
    modKorlib::GS = 3;
    modKorlib::GT = 90;
    clsEvaluator eval;
    const QString text = QString::fromLatin1(formula);
    for (auto _ : state) {
        eval.Evaluate(text, true, false);
        benchmark::DoNotOptimize(eval.Result());
    }
    state.SetItemsProcessed(state.iterations() * 2); // Evaluate and Result each evaluate once
}

} // namespace

BENCHMARK_CAPTURE(evaluate, line_quantity, "GC(0)*GR(0)*GS(0)/100");
BENCHMARK_CAPTURE(evaluate, with_functions, "SQR(GC(0))*LOG(GR(0)+1)+INT(GT(0)/60)^2-ABS(-GS(0))");
BENCHMARK_CAPTURE(evaluate, failing, "1/(GC(0)-80)+2");

BENCHMARK_MAIN();
