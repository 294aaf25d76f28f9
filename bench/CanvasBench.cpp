#include "Canvas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const QSize areaSize(993, 545);

struct Trace {
    int start;
    std::vector<int> rows; // samples x = 0 ... 993
    int axis;
};

// Three traces as the window draws them: two waves and their sum, steep
// enough that most segments span several rows.
std::vector<Trace> frameTraces()
{
    std::vector<Trace> traces;
    const double amplitudes[] = {60, 60, 120};
    const int axes[] = {67, 201, 411};
    for (int t = 0; t < 3; ++t) {
        Trace trace{axes[t], {}, axes[t]};
        for (int x = 0; x <= 993; ++x)
            trace.rows.push_back(axes[t] - static_cast<int>(amplitudes[t] * std::sin(x / 15.9 + t)));
        traces.push_back(std::move(trace));
    }
    return traces;
}

void drawTrace(Canvas& canvas, const Trace& trace, QColor colour)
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

void drawFrame(benchmark::State& state, int passes)
{
    Canvas canvas(areaSize);
    int changes = 0;
    canvas.setOnChanged([&changes] { ++changes; });
    const std::vector<Trace> traces = frameTraces();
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

} // namespace
