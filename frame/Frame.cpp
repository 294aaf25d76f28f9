#include "frame/Frame.h"

#include "raster/Ground.h"
#include "raster/Canvas.h"
#include "raster/DashedLine.h"
#include "wave/Parameters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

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
    canvas_.setBrushColor(groundColour);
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

// The routines draw from rows worked out once for the whole frame: a routine
// that runs again draws the same rows, and the rows of all three traces come
// from one sine per wave and column.
void Frame::draw()
{
    clear();
    readParameters(Trace::One);
    readParameters(Trace::Two);
    const wave::TraceRows allRows = cache_ ? wave::TraceRows(state_, *cache_) : wave::TraceRows(state_);
    for (const Trace trace : routineOrder(settings_)) {
        const auto rows = allRows.of(trace);
        drawRows(trace, rows);
        wave::lastRow(state_, trace) = rows.back();
    }
}

void Frame::drawTrace(Trace trace)
{
    readParameters(trace);
    std::array<std::int32_t, wave::TraceRows::samples> rows{};
    wave::computeTrace(
        state_, trace, [](std::int32_t) {},
        [&rows](std::int32_t x, std::int32_t row) { rows[static_cast<std::size_t>(x)] = row; });
    drawRows(trace, rows);
}

// A hidden trace is drawn all the same, so that it costs what a shown one
// costs and erases what it crosses; its axis is drawn either way. The line
// starts at the row of the first sample.
void Frame::drawRows(Trace trace, std::span<const std::int32_t, wave::TraceRows::samples> rows)
{
    const bool shown = settings_.isShown(trace);
    const TraceLine& line = lines_[static_cast<std::size_t>(trace)];
    // Lines wider than the window's are drawn round, so that they have no holes where they turn.
    canvas_.pen() = {line.width, shown ? colours_.of(trace) : groundColour, line.width > 2};
    if (shown && !line.dashes.empty()) {
        DashedLine dashed(canvas_, line.dashes);
        dashed.moveTo(0, rows[0]);
        for (std::size_t x = 0; x < rows.size(); ++x)
            dashed.lineTo(static_cast<int>(x), rows[x]);
    } else {
        std::array<QPoint, wave::TraceRows::samples> points;
        for (std::size_t x = 0; x < rows.size(); ++x)
            points[x] = QPoint(static_cast<int>(x), rows[x]);
        canvas_.moveTo(0, rows[0]);
        canvas_.polylineTo(points);
    }
    canvas_.pen() = {axisWidth, axisColour};
    const std::int32_t axis = wave::axisRow(state_, trace);
    canvas_.moveTo(0, axis);
    canvas_.lineTo(wave::areaWidth, axis);
}

void Frame::readParameters(Trace trace)
{
    if (trace == Trace::One) {
        const wave::WaveSettings wave = settings_.wave1();
        wave::params1(state_, wave.amplitude, wave.wavelength, wave.phase);
    } else if (trace == Trace::Two) {
        const wave::WaveSettings wave = settings_.wave2();
        wave::params2(state_, wave.amplitude, wave.wavelength, wave.phase);
    }
}

// The last run of every routine computes its rows from the same state, so its
// last row is the row of the last sample.
void Frame::refreshState()
{
    for (const Trace trace : {Trace::One, Trace::Two, Trace::Result}) {
        readParameters(trace);
        wave::lastRow(state_, trace) = wave::row(state_, trace, wave::lastSample);
    }
}

QRegion Frame::extent() const
{
    QRegion extent;
    for (const Trace trace : {Trace::One, Trace::Two, Trace::Result}) {
        if (settings_.isShown(trace))
            extent += traceBand(trace);
        const std::int64_t axis = wave::axisRow(state_, trace);
        extent += band(axis, axis + axisWidth);
    }
    return extent;
}

// A deflection is at most the amplitude (both amplitudes for the sum), and
// truncation keeps it so; a segment covers the rows between its ends and the
// pen's width below. Rows that wrap past the 32-bit limit may be anywhere.
QRect Frame::traceBand(Trace trace) const
{
    const std::int64_t amplitude1 = trace == Trace::Two ? 0 : std::llabs(settings_.wave1().amplitude);
    const std::int64_t amplitude2 = trace == Trace::One ? 0 : std::llabs(settings_.wave2().amplitude);
    const std::int64_t reach = amplitude1 + amplitude2;
    const std::int64_t axis = wave::axisRow(state_, trace);
    const std::int64_t top = axis - reach;
    const std::int64_t bottom = axis + reach;
    using Limits = std::numeric_limits<std::int32_t>;
    if (top < Limits::min() || bottom > Limits::max())
        return QRect(QPoint(0, 0), canvas_.logicalSize());
    return band(top, bottom + lines_[static_cast<std::size_t>(trace)].width);
}

// The rows from top to bottom (excluded) with a row to spare on either side,
// across the whole area and within it.
QRect Frame::band(std::int64_t top, std::int64_t bottom) const
{
    const std::int64_t height = canvas_.logicalSize().height();
    const std::int64_t from = std::clamp<std::int64_t>(top - 1, 0, height);
    const std::int64_t to = std::clamp<std::int64_t>(bottom + 1, 0, height);
    return QRect(0, static_cast<int>(from), canvas_.logicalSize().width(), static_cast<int>(to - from));
}
