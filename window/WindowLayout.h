#pragma once

#include "wave/DrawingArea.h"

#include <QPoint>
#include <QRect>

// Where the main window and its panels stand: the window's outer frame in
// screen pixels, everything else in pixels of the window's client area, and
// the controls of the motion panel relative to that panel.
namespace layout {

inline constexpr QRect windowOnScreen{5, 2, 1014, 734};
inline constexpr QRect drawingArea{8, 72, wave::areaWidth, wave::areaHeight};

inline constexpr QRect wave1Panel{8, 8, 465, 57};
inline constexpr QRect wave2Panel{528, 8, 465, 57};
inline constexpr QRect motionPanel{8, 620, 769, 77};

inline constexpr QRect speed1Bar{64, 32, 121, 17};
inline constexpr QRect speed2Bar{64, 56, 121, 17};
inline constexpr QRect stopStartButton{384, 16, 49, 25};
inline constexpr QRect stepForwardButton{440, 16, 41, 25};
inline constexpr QRect stepBackButton{336, 16, 41, 25};

// A rectangle of the motion panel in client coordinates.
constexpr QRect inMotionPanel(QRect rect)
{
    return rect.translated(motionPanel.topLeft());
}

} // namespace layout
