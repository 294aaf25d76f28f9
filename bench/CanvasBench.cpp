#include "Canvas.h"
#include "DrawingArea.h"
#include "Frame.h"
#include "FrameSettings.h"
#include "Parameters.h"
#include "WaveState.h"

#include <benchmark/benchmark.h>

namespace {

// The drawing alone, away from the window: the clear and the three trace
// routines, or six with a corrective pass, into a bitmap of the drawing area.
// The start settings with offsets far from zero.
void drawFrames(benchmark::State& benchState, bool withCorrectivePass)
{
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight));
    const FixedSettings settings({60, 100, 0}, {60, 100, 0}, {true, true, !withCorrectivePass});
    wave::WaveState state{};
    wave::merge(state, 0);
    state.shift1 = 2'000'000'000;
    state.shift2 = -2'000'000'000;
    for (auto _ : benchState) {
        Frame(state, settings, canvas).draw();
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    benchState.counters["routine runs"] = withCorrectivePass ? 6 : 3;
}

void BM_FrameThreeRuns(benchmark::State& state) { drawFrames(state, false); }
void BM_FrameSixRuns(benchmark::State& state) { drawFrames(state, true); }

} // namespace

BENCHMARK(BM_FrameThreeRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSixRuns)->Unit(benchmark::kMicrosecond);
