#include "Frame.h"

#include "Canvas.h"
#include "DashedLine.h"
#include "Parameters.h"

#include <cstddef>

namespace {

const QColor ground(255, 255, 255);
const QColor axisColour(0, 0, 0);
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
std::vector<Trace> Frame::routineOrder(const FrameSettings& settings)
{
    std::vector<Trace> order{Trace::One, Trace::Two, Trace::Result};
    if (settings.isShown(Trace::Two) && !settings.isShown(Trace::Result))
        order.insert(order.end(), {Trace::Result, Trace::One, Trace::Two});
    if (settings.isShown(Trace::One) && !settings.isShown(Trace::Two))
        order.insert(order.end(), {Trace::Two, Trace::Result, Trace::One});
    return order;
}

void Frame::draw()
{
    clear();
    for (const Trace trace : routineOrder(settings_))
        drawTrace(trace);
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
    const bool shown = settings_.isShown(trace);
    const TraceLine& line = lines_[static_cast<std::size_t>(trace)];
    canvas_.pen() = {line.width, shown ? colour(trace) : ground};
    if (shown && !line.dashes.empty()) {
        DashedLine dashed(canvas_, line.dashes);
        wave::computeTrace(
            state_, trace, [&dashed](std::int32_t row) { dashed.moveTo(0, row); },
            [&dashed](std::int32_t x, std::int32_t row) { dashed.lineTo(x, row); });
    } else {
        Canvas& canvas = canvas_;
        wave::computeTrace(
            state_, trace, [&canvas](std::int32_t row) { canvas.moveTo(0, row); },
            [&canvas](std::int32_t x, std::int32_t row) { canvas.lineTo(x, row); });
    }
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
