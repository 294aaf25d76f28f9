#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

// Where the window and its controls are, in pixels of the window's client
// area unless said otherwise, and the colours of what it shows.
namespace layout {

inline constexpr QRect windowOnScreen{5, 2, 1014, 734};
inline constexpr QRect drawingArea{8, 72, 993, 545};

inline constexpr int axis1 = 67;
inline constexpr int axis2 = 201;
inline constexpr int axisv = 411;

// Rows of the drawing area that only one trace reaches at the start settings
// (amplitudes up to 61, merge mode "1, 2, 3"), its axis included.
struct Band {
    int top;
    int bottom; // excluded
};
inline constexpr Band wave1Band{0, 135};
inline constexpr Band wave2Band{135, 280};
inline constexpr Band resultBand{280, 545};

inline constexpr QRgb blue = 0xff0000ff;
inline constexpr QRgb green = 0xff008000;
inline constexpr QRgb red = 0xffff0000;
inline constexpr QRgb white = 0xffffffff;
inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb silver = 0xffc0c0c0;

// The motion panel sits at 8, 620; the speed bar of wave 1 at 64, 32 in it,
// 121 × 17, with its right arrow at its right end.
inline constexpr QPoint speed1RightArrow{8 + 64 + 121 - 5, 620 + 32 + 8};
inline constexpr QRect stopButton{8 + 384, 620 + 16, 49, 25};
inline constexpr QRect forwardButton{8 + 440, 620 + 16, 41, 25};

// A point of the bare window, where the pointer rests without touching a control.
inline constexpr QPoint restingPoint{1007, 720};

} // namespace layout
