#include "wave/Envelope.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/Probe.h"
#include "wave/Traces.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace wave;

namespace {

WaveState movingWaves(std::int32_t shift)
{
    WaveState s{};
    params1(s, 100, 1500, 100);
    params2(s, 100, 7, 3);
    merge(s, 0);
    setSpeed1(s, 60);
    setSpeed2(s, 59);
    s.shift1 = shift;
    s.shift2 = -shift;
    return s;
}

} // namespace

// One probe: 500 ticks x 3 traces, 2,000 sines. The argument is the travel
// offset: the sines of the arguments near 2 x 10^9 cost more than near zero.
static void BM_Probe(benchmark::State& state)
{
    const WaveState s = movingWaves(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(probe(s, towardsEachOther, 496));
}
BENCHMARK(BM_Probe)->Arg(0)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);

// The band of the envelope at every sample of a frame: 994 cosines.
static void BM_EnvelopeRows(benchmark::State& state)
{
    const WaveState s = movingWaves(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int32_t x = 0; x <= lastSample; ++x) {
            const EnvelopeRows band = envelopeRows(s, x);
            sum += band.upper + band.lower;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EnvelopeRows)->Arg(0)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);
