#pragma once

#include "frame/TraceColours.h"
#include "frame/FrameSettings.h"
#include "wave/TraceRows.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"

#include <QColor>
#include <QRegion>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Canvas;

// How a shown trace's line looks: its width in logical pixels and a dash
// pattern, lengths along the trace in logical pixels that alternate between
// drawn and left out. An empty pattern draws the line solid.
struct TraceLine {
    int width = 2;
    std::vector<int> dashes;
};

// The lines of trace 1, trace 2 and the resulting trace.
using TraceLines = std::array<TraceLine, 3>;

// Draws one frame of the drawing area into a canvas: the clear, the three
// trace routines with their axes, and the corrective pass that puts the shown
// traces over the hidden ones. Coordinates are those of the drawing area; a
// canvas of another device pixel ratio gets the same picture at its ratio.
//
// The routines of waves 1 and 2 first read their bars into the state
// (params1, params2), and every routine stores its rows into y1, y2 or yv as
// it computes them, so a frame leaves the state as the window's frame does.
class Frame {
public:
    Frame(wave::WaveState& state, const FrameSettings& settings, Canvas& canvas,
          const TraceColours& colours = standardColours);

    // The whole frame.
    void draw();
    // Fills the area with the ground colour.
    void clear();
    // One trace routine: the trace in its colour, or in the ground's colour
    // while it is hidden, then its axis over it.
    void drawTrace(wave::Trace trace);

    // The traces' widths and dash patterns; unless set, every trace is a solid
    // line 2 pixels wide. A hidden trace is drawn solid at its width.
    void setTraceLines(const TraceLines& lines) { lines_ = lines; }
    // Deflections kept from the frame before, which draw() then reuses and
    // updates; without them it works out every deflection.
    void setDeflectionCache(wave::DeflectionCache* cache) { cache_ = cache; }

    // The trace routines in the order draw() runs them; a trace routine that
    // runs again draws over what the earlier ones drew.
    static std::vector<wave::Trace> routineOrder(const FrameSettings& settings);

    // Leaves the state as draw() leaves it, without drawing: the parameters
    // read from the bars and the last rows of the three traces.
    void refreshState();
    // Where the frame's picture may differ from the ground: bands across the
    // whole area holding the rows that the shown traces can reach and the
    // axes, a row to spare on either side for the rounding at fractional
    // device pixel ratios. A hidden trace, in the ground's colour, leaves
    // nothing outside them.
    QRegion extent() const;

private:
    void drawRows(wave::Trace trace, std::span<const std::int32_t, wave::TraceRows::samples> rows);
    void readParameters(wave::Trace trace);
    QRect band(std::int64_t top, std::int64_t bottom) const;
    QRect traceBand(wave::Trace trace) const;

    wave::WaveState& state_;
    const FrameSettings& settings_;
    Canvas& canvas_;
    const TraceColours& colours_;
    TraceLines lines_;
    wave::DeflectionCache* cache_ = nullptr;
};
