#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "physics/EnvelopeOverlay.h"
#include "frame/Frame.h"
#include "frame/FrameSettings.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "widgets/Timer.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The envelope painted over one frame: the band's rows at 994 samples, the
// dashed curves, and for the standing wave its 37 marks with their letters.
void BM_EnvelopeOverlay(benchmark::State& state)
{
    const bool standing = state.range(0) != 0;
    const FixedSettings settings({60, 100, 0}, {60, standing ? 100 : 133, 5});
    wave::WaveState s{};
    wave::merge(s, 0);
    wave::setSpeed1(s, 2);
    wave::setSpeed2(s, 2);
    s.shift1 = 2'000'000'000;
    s.shift2 = -2'000'000'000;
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight));
    Frame(s, settings, canvas).draw();
    EnvelopeOverlay overlay([] { return wave::towardsEachOther; });
    overlay.setShown(true);
    for (auto _ : state)
        canvas.paintOver([&](QPainter& painter) { overlay.paint(painter, s); });
    state.SetLabel(standing ? "standing wave with marks" : "envelope of the moment");
}
BENCHMARK(BM_EnvelopeOverlay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the probe window does after each frame: the frame's state recorded,
// the series of 500 ticks x 3 traces at x0 from the record, the numbers
// and the figures; with the first argument 1 also
// the redrawing of its plot. The second argument 1 takes the fastest waves,
// whose plot is mostly long vertical lines; 0 the start settings at speeds
// 2 and 3.
void BM_ProbeWindowTick(benchmark::State& state)
{
    wave::WaveState waveState{};
    WaveWindow window(waveState);
    window.startUp();
    window.ticker()->setEnabled(false);
    window.host().install({&ToolHost::make<PhysicsTools>});
    auto* tools = &window.host().tool<PhysicsTools>();
    const bool fastest = state.range(1) != 0;
    wave::Setup setup = wave::startSetup;
    setup.wave1 = fastest ? wave::WaveSettings{100, 1500, 0, 60} : wave::WaveSettings{60, 100, 0, 2};
    setup.wave2 = fastest ? wave::WaveSettings{100, 7, 0, 59} : wave::WaveSettings{60, 100, 0, 3};
    window.setup().apply(setup);
    waveState.shift1 = 2'000'000'000;
    window.drawFrame();
    tools->probe().place(496);
    ProbeWindow& probeWindow = tools->probe().probeWindow();
    ProbePlot& plot = probeWindow.plot();
    const bool repaint = state.range(0) != 0;
    for (auto _ : state) {
        wave::Fw(waveState, 0);
        emit window.host().frameShown();
        if (repaint)
            benchmark::DoNotOptimize(plot.picture().constBits());
    }
    state.SetLabel(std::string(repaint ? "series, texts and plot" : "series and texts")
                   + (fastest ? ", fastest waves" : ", start settings"));
}
BENCHMARK(BM_ProbeWindowTick)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
