#pragma once
// A measure and its reference run in the same program, their repetitions interleaved at random so
// that a busy machine weighs on both sides alike; each side reports its minimum and its median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double minimum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Repetitions with the minimum among the aggregates, and only the aggregates reported.
inline void repeated(benchmark::internal::Benchmark *b, int repetitions)
{
    b->Repetitions(repetitions)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
}
inline void repeated15(benchmark::internal::Benchmark *b) { repeated(b, 15); }

// Runs the registered benchmarks, interleaving repetitions unless the command line says otherwise.
inline void runInterleaved(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench
