#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

// Where everything of the classroom view stands on a screen of a size, in
// logical pixels: the picture as large as the rest allows, a row of large
// controls along the bottom edge, and on the right the panels of the two
// waves and of the motion, in as few columns as fit; on a screen taller
// than wide, the picture across the top and the panels side by side above
// the bottom row. Every control is at
// least `minimumControl` in both directions and `gap` from the next; the
// size of a control (`unit`) grows with the screen. Folded, the panels give
// the picture their room.
struct ClassroomLayout {
    static constexpr int minimumControl = 48;
    static constexpr int gap = 8;

    // The controls of the bottom row, in their order.
    enum Bottom { StopStart, Rev, Fw, Setups, Envelope, Probe, Sound, Palette, Panels, Leave, bottomCount };
    // A wave's values, in their order.
    enum Value { Amplitude, Wavelength, Phase, Speed, valueCount };

    struct ValueRow {
        QRect minus;
        QRect value;
        QRect plus;
    };
    struct WavePanel {
        QRect frame;
        QRect shown;
        std::array<ValueRow, valueCount> values;
    };
    struct MotionPanel {
        QRect frame;
        QRect result;
        std::array<QRect, 2> direction;
        std::array<QRect, 3> baselines;
    };

    static ClassroomLayout of(QSize screen, bool panelsShown);

    // Every control's place, the panels' when shown.
    std::vector<QRect> controls() const;

    int unit = minimumControl;
    int columns = 0;
    bool panelsShown = true;
    QRect picture;
    std::array<QRect, bottomCount> bottom;
    std::array<WavePanel, 2> waves;
    MotionPanel motion;
};
