#include "Parameters.h"
#include "Traces.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// The rows of a frame with a corrective pass: every trace routine runs twice,
// 2 x (995 + 995 + 995) rows and 7,960 sines, at offsets far from zero.
static void BM_WorstCaseFrameRows(benchmark::State& state)
{
    WaveState s{};
    params1(s, 100, 1500, 100);
    params2(s, 100, 7, 3);
    merge(s, 0);
    s.shift1 = 2'000'000'000;
    s.shift2 = -2'000'000'000;
    std::int64_t sum = 0;
    const auto start = [&](std::int32_t r) { sum += r; };
    const auto sample = [&](std::int32_t, std::int32_t r) { sum += r; };
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            for (const Trace t : {Trace::One, Trace::Two, Trace::Result})
                computeTrace(s, t, start, sample);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WorstCaseFrameRows)->Unit(benchmark::kMicrosecond);

static void BM_FrameRowsNearZero(benchmark::State& state)
{
    WaveState s{};
    params1(s, 100, 1500, 100);
    params2(s, 100, 7, 3);
    merge(s, 0);
    std::int64_t sum = 0;
    const auto start = [&](std::int32_t r) { sum += r; };
    const auto sample = [&](std::int32_t, std::int32_t r) { sum += r; };
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            for (const Trace t : {Trace::One, Trace::Two, Trace::Result})
                computeTrace(s, t, start, sample);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrameRowsNearZero)->Unit(benchmark::kMicrosecond);
