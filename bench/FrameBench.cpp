#include "widgets/Image.h"
#include "widgets/Timer.h"
#include "wave/WaveState.h"
#include "window/WaveWindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>


namespace {

// The pictures of the window: the start settings, or the worst one, whose
// traces are near-vertical lines from edge to edge of their bands.
struct Picture {
    int amplitude;
    int wavelength;
    bool resultShown; // hidden: wave 2 shown, the sum hidden, six routine runs
    int speed;
};

constexpr Picture allShown{60, 100, true, 60};
constexpr Picture correctivePass{60, 100, false, 60};
constexpr Picture worst{100, 1, false, 60};
constexpr Picture still{60, 100, true, 0};

void setUp(WaveWindow& window, wave::WaveState& waveState, const Picture& picture)
{
    window.startUp();
    window.ticker()->setEnabled(false);
    wave::Setup setup = wave::startSetup;
    for (wave::WaveSettings* wave : {&setup.wave1, &setup.wave2})
        *wave = {picture.amplitude, picture.wavelength, 0, picture.speed};
    setup.shown[static_cast<std::size_t>(wave::Trace::Result)] = picture.resultShown;
    window.setup().apply(setup);
    waveState.shift1 = 2'000'000'000;
    waveState.shift2 = -2'000'000'000;
}

// Ticks of the window into its off-screen bitmap: the advance, then the frame
// and the readouts, or the check that finds the frame unchanged. A moving
// picture advances both waves by 60 columns a tick, so that every tick draws.
void runTicks(benchmark::State& state, const Picture& picture, qreal ratio = 1)
{
    wave::WaveState waveState{};
    WaveWindow window(waveState);
    setUp(window, waveState, picture);
    if (ratio != 1)
        window.drawingArea()->recreateCanvas(ratio);
    window.onTick();
    for (auto _ : state)
        window.onTick();
    state.counters["routine runs"] = picture.speed == 0 ? 0 : picture.resultShown ? 3 : 6;
}

// The same ticks on a shown window, each followed by the repaint of the
// drawing area into the window's backing store.
void runTicksOnScreen(benchmark::State& state, const Picture& picture)
{
    wave::WaveState waveState{};
    WaveWindow window(waveState);
    setUp(window, waveState, picture);
    window.show();
    window.onTick();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.onTick();
        QCoreApplication::processEvents();
    }
}

void BM_FrameAllShown(benchmark::State& state) { runTicks(state, allShown); }
void BM_FrameWithCorrectivePass(benchmark::State& state) { runTicks(state, correctivePass); }
void BM_FrameWorst(benchmark::State& state) { runTicks(state, worst, static_cast<qreal>(state.range(0))); }
void BM_StillTick(benchmark::State& state) { runTicks(state, still); }
void BM_StillTickOnScreen(benchmark::State& state) { runTicksOnScreen(state, still); }
void BM_MovingTickOnScreen(benchmark::State& state) { runTicksOnScreen(state, allShown); }
void BM_WorstTickOnScreen(benchmark::State& state) { runTicksOnScreen(state, worst); }

} // namespace

BENCHMARK(BM_FrameAllShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithCorrectivePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWorst)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillTickOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingTickOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstTickOnScreen)->Unit(benchmark::kMicrosecond);
