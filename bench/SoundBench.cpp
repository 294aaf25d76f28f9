#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/ProbeSound.h"
#include "wave/SoundGenerator.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace wave;

namespace {

WaveState beats()
{
    WaveState s{};
    params1(s, 60, 100, 0);
    params2(s, 60, 133, 0);
    setSpeed1(s, 2);
    setSpeed2(s, 2);
    s.running = 1;
    return s;
}

} // namespace

// One tick of sound, 480 samples of two tones, as the player renders it
// while the waves move: steady, or fading at every tick (the argument: a
// probe that moves by a column each tick).
static void BM_SoundTick(benchmark::State& state)
{
    WaveState s = beats();
    SoundGenerator generator;
    std::vector<float> samples(samplesPerTick);
    std::int32_t column = 321;
    for (auto _ : state) {
        tick(s, sameDirection);
        column += static_cast<std::int32_t>(state.range(0));
        generator.setTick(probeSound(s, sameDirection, column % 993, Trace::Result));
        generator.render(samples);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_SoundTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten seconds of sound for the WAV file.
static void BM_Recording(benchmark::State& state)
{
    const WaveState s = beats();
    for (auto _ : state)
        benchmark::DoNotOptimize(renderTicks(s, sameDirection, 321, Trace::Result, defaultCarrier, 1000));
}
BENCHMARK(BM_Recording)->Unit(benchmark::kMillisecond);
