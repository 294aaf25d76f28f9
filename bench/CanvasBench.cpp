#include "Canvas.h"
#include "Parameters.h"
#include "Traces.h"
#include "WaveState.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const QSize areaSize(993, 545);

struct TraceRows {
    int start;
    std::vector<int> rows; // samples x = 0 ... 993
    int axis;
};

// Three traces as the window draws them: two waves and their sum, steep
// enough that most segments span several rows.
std::vector<TraceRows> frameTraces()
{
    std::vector<TraceRows> traces;
    const double amplitudes[] = {60, 60, 120};
    const int axes[] = {67, 201, 411};
    for (int t = 0; t < 3; ++t) {
        TraceRows trace{axes[t], {}, axes[t]};
        for (int x = 0; x <= 993; ++x)
            trace.rows.push_back(axes[t] - static_cast<int>(amplitudes[t] * std::sin(x / 15.9 + t)));
        traces.push_back(std::move(trace));
    }
    return traces;
}

void drawTrace(Canvas& canvas, const TraceRows& trace, QColor colour)
{
    canvas.pen().width = 2;
    canvas.pen().color = colour;
    canvas.moveTo(0, trace.start);
    for (int x = 0; x <= 993; ++x)
        canvas.lineTo(x, trace.rows[static_cast<std::size_t>(x)]);
    canvas.pen().width = 1;
    canvas.pen().color = Qt::black;
    canvas.moveTo(0, trace.axis);
    canvas.lineTo(993, trace.axis);
}

void drawFrame(benchmark::State& state, int passes, qreal ratio = 1.0)
{
    Canvas canvas(areaSize, ratio);
    int changes = 0;
    canvas.setOnChanged([&changes] { ++changes; });
    const std::vector<TraceRows> traces = frameTraces();
    const QColor colours[] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    for (auto _ : state) {
        canvas.fillRect(QRect(0, 0, 993, 545));
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t t = 0; t < traces.size(); ++t)
                drawTrace(canvas, traces[t], colours[t]);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(changes);
}

// One fill and three trace routines: 2,985 line calls.
void BM_FrameThreeRuns(benchmark::State& state)
{
    drawFrame(state, 1);
}
BENCHMARK(BM_FrameThreeRuns)->Unit(benchmark::kMicrosecond);

// A frame with a corrective pass: 5,970 line calls.
void BM_FrameSixRuns(benchmark::State& state)
{
    drawFrame(state, 2);
}
BENCHMARK(BM_FrameSixRuns)->Unit(benchmark::kMicrosecond);

// Three trace routines at device pixel ratio 2.
void BM_FrameThreeRunsRatio2(benchmark::State& state)
{
    drawFrame(state, 1, 2.0);
}
BENCHMARK(BM_FrameThreeRunsRatio2)->Unit(benchmark::kMicrosecond);

// The worst picture: both amplitudes at 100 and both wavelength settings at
// 1, so that every column's line spans up to 200 rows, with the resulting
// trace hidden, so that a corrective pass runs: vlna1, vlna2, vlnav, then
// vlnav, vlna1, vlna2. The rows come from the wave code, once, before timing.
std::vector<TraceRows> worstTraces()
{
    WaveState state{};
    params1(state, 100, 1, 0);
    params2(state, 100, 1, 0);
    merge(state, 0);
    state.shift1 = 2'000'000'000;
    state.shift2 = -2'000'000'000;
    std::vector<TraceRows> traces;
    for (const Trace which : {Trace::One, Trace::Two, Trace::Result}) {
        TraceRows trace{0, {}, axisRow(state, which)};
        computeTrace(
            state, which, [&trace](std::int32_t row) { trace.start = row; },
            [&trace](std::int32_t, std::int32_t row) { trace.rows.push_back(row); });
        traces.push_back(std::move(trace));
    }
    return traces;
}

void drawWorstFrame(benchmark::State& state, qreal ratio)
{
    Canvas canvas(areaSize, ratio);
    canvas.setOnChanged([] {});
    const std::vector<TraceRows> traces = worstTraces();
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    const QColor white(255, 255, 255);
    for (auto _ : state) {
        canvas.fillRect(QRect(0, 0, 993, 545));
        drawTrace(canvas, traces[0], blue);
        drawTrace(canvas, traces[1], green);
        drawTrace(canvas, traces[2], white);
        drawTrace(canvas, traces[2], white);
        drawTrace(canvas, traces[0], blue);
        drawTrace(canvas, traces[1], green);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

void BM_WorstFrame(benchmark::State& state)
{
    drawWorstFrame(state, 1.0);
}
BENCHMARK(BM_WorstFrame)->Unit(benchmark::kMicrosecond);

// The same at device pixel ratio 2: four times the pixels.
void BM_WorstFrameRatio2(benchmark::State& state)
{
    drawWorstFrame(state, 2.0);
}
BENCHMARK(BM_WorstFrameRatio2)->Unit(benchmark::kMicrosecond);

} // namespace
