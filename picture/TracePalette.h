#pragma once

#include "frame/Frame.h"

#include <QString>

#include <array>

// The colours and lines of the three traces in one picture.
struct TraceStyle {
    TraceColours colours;
    TraceLines lines;
};

// A choice of colours for the traces. The standard palette is the window's
// own; the colour-blind one stays apart for protanopes and deuteranopes, and
// the high-contrast one is for projectors and grey prints. The main window
// changes only the traces' colours; a picture that leaves it, in the
// projector, on the clipboard or in a file, in either of the other two also
// draws waves 1 and 2 in dashes of two lengths, so that every trace stays
// apart on a grey print, and in the high-contrast one thicker. The standard
// palette prints as the window shows it. The ground and the axes never
// change.
class TracePalette {
public:
    enum Kind { Standard, ColourBlind, HighContrast };
    static constexpr std::array<Kind, 3> kinds{Standard, ColourBlind, HighContrast};

    explicit TracePalette(Kind kind = Standard)
        : kind_(kind)
    {
    }

    Kind kind() const { return kind_; }
    // The palette's name in the menu.
    QString name() const;
    const TraceColours& colours() const;
    // The traces as the main window draws them, in this palette's colours.
    TraceStyle screen() const;
    // The traces in the projector, a copy and a saved picture.
    TraceStyle print() const;

private:
    Kind kind_;
};
