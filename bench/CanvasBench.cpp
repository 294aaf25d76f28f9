#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "frame/Frame.h"
#include "frame/FrameSettings.h"
#include "wave/Parameters.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"

#include <QImage>
#include <QPainter>

#include <span>
#include <vector>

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

namespace {

// The start picture's three traces as polylines of 994 points each.
std::vector<std::vector<QPoint>> startTraces()
{
    wave::WaveState state{};
    wave::merge(state, 0);
    wave::params1(state, start.amplitude, start.wavelength, start.phase);
    wave::params2(state, start.amplitude, start.wavelength, start.phase);
    std::vector<std::vector<QPoint>> traces(3);
    for (std::int32_t x = 0; x <= wave::lastSample; ++x) {
        const wave::RowsAt rows = wave::rowsAt(state, x);
        traces[0].emplace_back(x, rows.one);
        traces[1].emplace_back(x, rows.two);
        traces[2].emplace_back(x, rows.result);
    }
    return traces;
}

const QColor traceColours[] = {Qt::blue, QColor(0, 128, 0), Qt::red};

QImage withCanvas(Canvas& canvas, const std::vector<std::vector<QPoint>>& traces)
{
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()));
    canvas.pen().width = 2;
    for (std::size_t t = 0; t < traces.size(); ++t) {
        canvas.pen().color = traceColours[t];
        canvas.moveTo(traces[t].front().x(), traces[t].front().y());
        canvas.polylineTo(std::span(traces[t]).subspan(1));
    }
    return canvas.image();
}

void withPainter(QImage& image, const std::vector<std::vector<QPoint>>& traces)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t t = 0; t < traces.size(); ++t) {
        painter.setPen(QPen(traceColours[t], 2));
        painter.drawPolyline(traces[t].data(), static_cast<int>(traces[t].size()));
    }
}

// The same three polylines of the start picture, 2 px wide, drawn by the
// canvas and by QPainter on a QImage (the raster engine, antialiasing off),
// each into a cleared bitmap of the drawing area. The painter's counter
// gives how many pixels its picture differs from the canvas's.
void BM_TracesByCanvas(benchmark::State& state)
{
    const auto traces = startTraces();
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight));
    for (auto _ : state) {
        benchmark::DoNotOptimize(withCanvas(canvas, traces).constBits());
        benchmark::ClobberMemory();
    }
}

void BM_TracesByQPainter(benchmark::State& state)
{
    const auto traces = startTraces();
    QImage image(wave::areaWidth, wave::areaHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        withPainter(image, traces);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight));
    const QImage ours = withCanvas(canvas, traces);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != ours.pixel(x, y);
    state.counters["pixels unlike the canvas"] = differing;
}

} // namespace

BENCHMARK(BM_TracesByCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TracesByQPainter)->Unit(benchmark::kMicrosecond);
