// The traces' sine on the software type of the x87 format: the time of one
// sine near zero and near 2 x 10^9. It builds for every target, WebAssembly
// included; SineX87Bench.cpp adds the x87's own sines where there is an x87.
#include "wave/ExtendedMath.h"

#include <benchmark/benchmark.h>

namespace {

extended::SoftExtended softSin(extended::SoftExtended a) { return extended::sin(a); }

template <typename R, R (*Sine)(R)>
void BM_Sine(benchmark::State& state)
{
    R a = R(static_cast<double>(state.range(0)) + 0.25);
    const R step = R(0.01);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sine(a));
        a += step;
    }
}

} // namespace

BENCHMARK(BM_Sine<extended::SoftExtended, softSin>)->Arg(0)->Arg(2'000'000'000);
