#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "frame/Frame.h"
#include "frame/FrameSettings.h"
#include "wave/Parameters.h"
#include "wave/WaveState.h"

#include <benchmark/benchmark.h>

namespace {

// The start settings, and the worst picture: amplitudes 100 and wavelength
// settings 1, so that every column's line spans up to 200 rows.
const wave::WaveSettings start{60, 100, 0};
const wave::WaveSettings worst{100, 1, 0};

// The drawing alone, away from the window: the clear and the three trace
// routines, or six with a corrective pass, into a bitmap of the drawing area,
// read after every frame as the drawing area reads it when it paints. The
// offsets start far from zero and move by 60 columns a frame, as at the
// highest speeds.
void drawFrames(benchmark::State& benchState, const wave::WaveSettings& wave, bool withCorrectivePass, qreal ratio)
{
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight), ratio);
    const FixedSettings settings(wave, wave, {true, true, !withCorrectivePass});
    wave::WaveState state{};
    wave::merge(state, 0);
    state.shift1 = 2'000'000'000;
    state.shift2 = -2'000'000'000;
    for (auto _ : benchState) {
        state.shift1 += 60;
        state.shift2 -= 60;
        Frame(state, settings, canvas).draw();
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    benchState.counters["routine runs"] = withCorrectivePass ? 6 : 3;
}

void BM_FrameThreeRuns(benchmark::State& state) { drawFrames(state, start, false, 1); }
void BM_FrameSixRuns(benchmark::State& state) { drawFrames(state, start, true, 1); }
void BM_FrameThreeRunsRatio2(benchmark::State& state) { drawFrames(state, start, false, 2); }
// The projector view on a screen of 1920 x 1080: the frame at the screen's
// pixels, a ratio with a long fraction, so that the points of a trace lie
// anywhere within their pixels.
void BM_FrameThreeRunsProjector(benchmark::State& state) { drawFrames(state, start, false, 1771.0 / 993); }
void BM_WorstFrame(benchmark::State& state) { drawFrames(state, worst, true, static_cast<qreal>(state.range(0))); }

} // namespace

BENCHMARK(BM_FrameThreeRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSixRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThreeRunsRatio2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThreeRunsProjector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstFrame)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
