#pragma once

#include "wave/Parameters.h"
#include "window/WindowLayout.h"

#include <QPoint>
#include <QRgb>

// What the driver looks for on the screen: the window's places, in pixels of
// its client area, and the colours the window shows.
namespace layout {

inline constexpr int axis1 = wave::mergeModes[0].axis1;
inline constexpr int axis2 = wave::mergeModes[0].axis2;
inline constexpr int axisv = wave::mergeModes[0].axisv;

// Rows of the drawing area that only one trace reaches at the start settings
// (amplitudes up to 61, merge mode "1, 2, 3"), its axis included.
struct Band {
    int top;
    int bottom; // excluded
};
inline constexpr Band wave1Band{0, 135};
inline constexpr Band wave2Band{135, 280};
inline constexpr Band resultBand{280, wave::areaHeight};

inline constexpr QRgb blue = 0xff0000ff;
inline constexpr QRgb green = 0xff008000;
inline constexpr QRgb red = 0xffff0000;
inline constexpr QRgb white = 0xffffffff;
inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb silver = 0xffc0c0c0;

// The right arrow of the speed bar of wave 1 sits at its right end.
inline constexpr QPoint speed1RightArrow = inMotionPanel(speed1Bar).topRight() + QPoint(-4, 8);
inline constexpr QRect stopButton = inMotionPanel(stopStartButton);
inline constexpr QRect forwardButton = inMotionPanel(stepForwardButton);

// A point of the bare window, where the pointer rests without touching a control.
inline constexpr QPoint restingPoint{1007, 720};

} // namespace layout
