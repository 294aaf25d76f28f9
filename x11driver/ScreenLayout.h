#pragma once

#include "raster/Ground.h"
#include "wave/Setup.h"
#include "frame/TraceColours.h"
#include "wave/Parameters.h"
#include "window/WindowLayout.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstddef>

// What the driver looks for on the screen, beside the window's own layout:
// the axes and the rows each trace reaches at the start set-up, places to
// click, in pixels of the window's client area, and the colours the window
// shows.
namespace screen {

inline constexpr wave::Baselines startBaselines = wave::mergeModes[static_cast<std::size_t>(wave::startSetup.baselines)];
inline constexpr int axis1 = startBaselines.axis1;
inline constexpr int axis2 = startBaselines.axis2;
inline constexpr int axisv = startBaselines.axisv;

// Rows of the drawing area.
struct Band {
    int top;
    int bottom; // excluded
};

// A trace's pen covers its row and the one below.
inline constexpr int penRows = 2;

// The rows a trace of the given amplitude reaches around its axis.
constexpr Band reach(int axis, int amplitude)
{
    return {axis - amplitude, axis + amplitude + penRows};
}

// Wave 1 may stand one step above its start amplitude: a test raises it.
inline constexpr int amplitude1 = wave::startSetup.wave1.amplitude + 1;
inline constexpr int amplitude2 = wave::startSetup.wave2.amplitude;
inline constexpr Band wave1Reach = reach(axis1, amplitude1);
inline constexpr Band wave2Reach = reach(axis2, amplitude2);
inline constexpr Band resultReach = reach(axisv, amplitude1 + amplitude2);

// Rows that only one trace reaches, its axis included: the area split
// halfway between the rows of neighbouring traces.
inline constexpr Band wave1Band{0, (wave1Reach.bottom + wave2Reach.top) / 2};
inline constexpr Band wave2Band{wave1Band.bottom, (wave2Reach.bottom + resultReach.top) / 2};
inline constexpr Band resultBand{wave2Band.bottom, wave::areaHeight};

static_assert(wave1Reach.top >= wave1Band.top && wave1Reach.bottom <= wave1Band.bottom);
static_assert(wave2Reach.top >= wave2Band.top && wave2Reach.bottom <= wave2Band.bottom);
static_assert(resultReach.top >= resultBand.top && resultReach.bottom <= resultBand.bottom);

inline const QRgb blue = standardColours.one.rgb();
inline const QRgb green = standardColours.two.rgb();
inline const QRgb red = standardColours.result.rgb();
inline const QRgb ground = groundColour.rgb();
inline constexpr QRgb black = 0xff000000;  // the axes
inline constexpr QRgb silver = 0xffc0c0c0; // the window's background

// A point on the right arrow of a horizontal bar: halfway down and 4 pixels in
// from its right end, so inside the arrow button whatever its width in the
// style, and on the bar's track in none.
constexpr QPoint rightArrowOf(QRect bar)
{
    return {bar.right() - 4, bar.center().y()};
}

inline constexpr QPoint speed1RightArrow = rightArrowOf(layout::inMotionPanel(layout::speed1Bar));
inline constexpr QRect stopButton = layout::inMotionPanel(layout::stopStartButton);
inline constexpr QRect forwardButton = layout::inMotionPanel(layout::stepForwardButton);

// A point of the bare window, where the pointer rests without touching a control.
inline constexpr QPoint restingPoint{1007, 720};

} // namespace screen
