#include "Frame.h"

#include "Canvas.h"
#include "Parameters.h"

namespace {

const QColor ground(255, 255, 255);
const QColor axisColour(0, 0, 0);
constexpr int traceWidth = 2;
constexpr int axisWidth = 1;

} // namespace

using wave::Trace;

Frame::Frame(wave::WaveState& state, const FrameSettings& settings, Canvas& canvas, const TraceColours& colours)
    : state_(state)
    , settings_(settings)
    , canvas_(canvas)
    , colours_(colours)
{
}

void Frame::clear()
{
    canvas_.setBrushColor(ground);
    canvas_.fillRect(QRect(QPoint(0, 0), canvas_.logicalSize()));
}

// Hidden traces go first and the shown ones keep their order, so that a trace
// in the ground's colour never cuts into a shown one; at most one corrective
// pass runs, since the two conditions disagree on trace 2.
void Frame::draw()
{
    clear();
    drawTrace(Trace::One);
    drawTrace(Trace::Two);
    drawTrace(Trace::Result);
    if (settings_.isShown(Trace::Two) && !settings_.isShown(Trace::Result)) {
        drawTrace(Trace::Result);
        drawTrace(Trace::One);
        drawTrace(Trace::Two);
    }
    if (settings_.isShown(Trace::One) && !settings_.isShown(Trace::Two)) {
        drawTrace(Trace::Two);
        drawTrace(Trace::Result);
        drawTrace(Trace::One);
    }
}

// A hidden trace is drawn all the same, so that it costs what a shown one
// costs and erases what it crosses; its axis is drawn either way.
void Frame::drawTrace(Trace trace)
{
    if (trace == Trace::One) {
        const WaveSettings wave = settings_.wave1();
        wave::params1(state_, wave.amplitude, wave.wavelength, wave.phase);
    } else if (trace == Trace::Two) {
        const WaveSettings wave = settings_.wave2();
        wave::params2(state_, wave.amplitude, wave.wavelength, wave.phase);
    }
    canvas_.pen() = {traceWidth, settings_.isShown(trace) ? colour(trace) : ground};
    Canvas& canvas = canvas_;
    wave::computeTrace(
        state_, trace, [&canvas](std::int32_t row) { canvas.moveTo(0, row); },
        [&canvas](std::int32_t x, std::int32_t row) { canvas.lineTo(x, row); });
    canvas_.pen() = {axisWidth, axisColour};
    const std::int32_t axis = wave::axisRow(state_, trace);
    canvas_.moveTo(0, axis);
    canvas_.lineTo(wave::areaWidth, axis);
}

QColor Frame::colour(Trace trace) const
{
    switch (trace) {
    case Trace::One: return colours_.one;
    case Trace::Two: return colours_.two;
    case Trace::Result: break;
    }
    return colours_.result;
}
