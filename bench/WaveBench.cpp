#include "wave/ExtendedMath.h"
#include "wave/Parameters.h"
#include "wave/TraceRows.h"
#include "wave/Traces.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace wave;

// Both waves with amplitude 100, a long and a short wavelength, travelling
// apart from the offset given.
static WaveState frameState(std::int32_t shift)
{
    WaveState s{};
    params1(s, 100, 1500, 100);
    params2(s, 100, 7, 3);
    merge(s, 0);
    s.shift1 = shift;
    s.shift2 = -shift;
    return s;
}

// The rows of a frame with a corrective pass: every trace routine runs twice,
// 2 x (995 + 995 + 995) rows and 7,960 sines. The argument is the travel
// offset: the sines of the arguments near 2 x 10^9 cost more than near zero.
static void BM_FrameRows(benchmark::State& state)
{
    WaveState s = frameState(static_cast<std::int32_t>(state.range(0)));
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
BENCHMARK(BM_FrameRows)->Arg(0)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);

// The same frame's rows worked out once for all three traces, one sine per
// wave and column, as a frame draws both passes from them.
static void BM_FrameRowsTogether(benchmark::State& state)
{
    WaveState s = frameState(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        const TraceRows rows(s);
        benchmark::DoNotOptimize(rows.of(Trace::Result).data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameRowsTogether)->Arg(0)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);

// The rows of a running window's frames from deflections kept between them:
// both waves travel 60 columns a frame, so 60 of the 994 columns of each wave
// come in new.
static void BM_FrameRowsKept(benchmark::State& state)
{
    WaveState s = frameState(static_cast<std::int32_t>(state.range(0)));
    DeflectionCache cache;
    for (auto _ : state) {
        s.shift1 = extended::wrapAdd(s.shift1, 60);
        s.shift2 = extended::wrapAdd(s.shift2, -60);
        const TraceRows rows(s, cache);
        benchmark::DoNotOptimize(rows.of(Trace::Result).data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameRowsKept)->Arg(0)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);
