#include "Application.h"
#include "Canvas.h"
#include "Image.h"
#include "TForm1.h"
#include "Timer.h"
#include "WaveState.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One whole frame of the window, drawn into its off-screen bitmap: the clear,
// the trace routines and the readouts.
void runFrames(benchmark::State& state, bool withCorrectivePass)
{
    WaveState waveState{};
    TForm1 form(waveState);
    form.runOnCreate();
    form.Timer1->setEnabled(false);
    form.CheckBox3->setChecked(!withCorrectivePass); // wave 2 shown, the sum hidden: six routine runs
    waveState.shift1 = 2'000'000'000;
    waveState.shift2 = -2'000'000'000;
    for (auto _ : state) {
        form.kresba();
        // The canvas draws what it was given when its bitmap is read, as the
        // drawing area does when it paints.
        benchmark::DoNotOptimize(form.Image1->canvas().image().constBits());
    }
    state.counters["routine runs"] = withCorrectivePass ? 6 : 3;
}

void BM_FrameAllShown(benchmark::State& state) { runFrames(state, false); }
void BM_FrameWithCorrectivePass(benchmark::State& state) { runFrames(state, true); }

} // namespace

BENCHMARK(BM_FrameAllShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithCorrectivePass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
