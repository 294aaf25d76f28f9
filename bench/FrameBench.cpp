#include "Application.h"
#include "WaveWindow.h"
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
    wave::WaveState waveState{};
    WaveWindow form(waveState);
    form.startUp();
    form.controls().ticker->setEnabled(false);
    form.controls().showResult->setChecked(!withCorrectivePass); // wave 2 shown, the sum hidden: six routine runs
    waveState.shift1 = 2'000'000'000;
    waveState.shift2 = -2'000'000'000;
    for (auto _ : state)
        form.drawFrame();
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
