#pragma once

#include "wave/DrawingArea.h"

#include <QPoint>
#include <QRect>

// Where the main window, its panels and their controls stand: the window's
// outer frame in screen pixels, the panels, the drawing area and the notes in
// pixels of the window's client area, and each control relative to its panel.
namespace layout {

inline constexpr QRect windowOnScreen{5, 2, 1014, 734};
// The menu bar above the client area, across the window: the window grows by
// its height, and the client area stands that much lower in the window.
inline constexpr int menuBarHeight = 22;
inline constexpr QPoint clientInWindow{0, menuBarHeight};
inline constexpr QRect drawingArea{8, 72, wave::areaWidth, wave::areaHeight};

inline constexpr QRect wave1Panel{8, 8, 465, 57};
inline constexpr QRect wave2Panel{528, 8, 465, 57};
inline constexpr QRect motionPanel{8, 620, 769, 77};

// The notes in the lower right corner of the window.
inline constexpr QRect principleNote{872, 656, 104, 13};
inline constexpr QRect formulaNote{864, 672, 118, 16};

// The controls of one wave's panel, relative to that panel. A readout keeps
// its left and top edge and sizes itself to its text.
struct WavePanelControls {
    QRect amplitudeCaption;
    QRect wavelengthCaption;
    QRect phaseCaption;
    QRect amplitudeReadout;
    QRect wavelengthReadout;
    QRect phaseReadout;
    QRect amplitudeBar;
    QRect wavelengthBar;
    QRect phaseBar;
};

// The two panels differ only in where the phase caption and the last two
// readouts stand.
inline constexpr WavePanelControls wave1Controls{
    .amplitudeCaption{8, 8, 74, 16},
    .wavelengthCaption{160, 8, 96, 16},
    .phaseCaption{320, 8, 39, 16},
    .amplitudeReadout{88, 8, 5, 16},
    .wavelengthReadout{261, 8, 5, 16},
    .phaseReadout{360, 8, 5, 16},
    .amplitudeBar{8, 32, 145, 17},
    .wavelengthBar{160, 32, 145, 17},
    .phaseBar{312, 32, 145, 17},
};
inline constexpr WavePanelControls wave2Controls{
    .amplitudeCaption{8, 8, 74, 16},
    .wavelengthCaption{160, 8, 96, 16},
    .phaseCaption{312, 8, 39, 16},
    .amplitudeReadout{88, 8, 5, 16},
    .wavelengthReadout{264, 8, 5, 16},
    .phaseReadout{352, 8, 5, 16},
    .amplitudeBar{8, 32, 145, 17},
    .wavelengthBar{160, 32, 145, 17},
    .phaseBar{312, 32, 145, 17},
};

// The controls of the motion panel.
inline constexpr QRect speedCaption{8, 8, 110, 16};
inline constexpr QRect speed1Caption{8, 32, 48, 16};
inline constexpr QRect speed2Caption{8, 56, 48, 16};
inline constexpr QRect speed1Bar{64, 32, 121, 17};
inline constexpr QRect speed2Bar{64, 56, 121, 17};
inline constexpr QRect speed1Readout{192, 32, 5, 16};
inline constexpr QRect speed2Readout{192, 56, 5, 16};
inline constexpr QRect showWave1Box{248, 32, 81, 17};
inline constexpr QRect showWave2Box{248, 56, 81, 17};
inline constexpr QRect showResultBox{344, 56, 129, 17};
inline constexpr QRect stepBackButton{336, 16, 41, 25};
inline constexpr QRect stopStartButton{384, 16, 49, 25};
inline constexpr QRect stepForwardButton{440, 16, 41, 25};
inline constexpr QRect directionGroup{496, 8, 161, 65};
inline constexpr QRect baselinesGroup{664, 8, 97, 65};

// A rectangle of the motion panel in client coordinates.
constexpr QRect inMotionPanel(QRect rect)
{
    return rect.translated(motionPanel.topLeft());
}

} // namespace layout
