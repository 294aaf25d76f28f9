#pragma once

#include "frame/FrameInputs.h"

#include <QRegion>
#include <QtGlobal>

#include <optional>

class Image;

// What the window knows of the frame that its drawing area holds: the inputs
// it was drawn from, where it put anything but ground, and the area's
// revision and how many bitmaps its canvas had made right after it, which
// tell whether anything has drawn on the bitmap or replaced it since. Only a frame drawn
// whole, with nothing painted over it, is known.
class DrawnFrame {
public:
    // Whether the area still holds the known frame, drawn from these inputs:
    // a frame drawn now would be the same pixels.
    bool shows(const FrameInputs& inputs, Image& area) const;
    // Where the bitmap may hold anything but ground: the known frame's extent
    // while the area still holds it, nothing known otherwise.
    std::optional<QRegion> extentOn(Image& area) const;

    void remember(const FrameInputs& inputs, Image& area, const QRegion& extent);
    void forget();

private:
    struct Stamp {
        quint64 revision;
        quint64 bitmapsMade;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Known {
        FrameInputs inputs;
        QRegion extent;
        Stamp stamp;
    };
    static std::optional<Stamp> stampOf(Image& area);
    bool holds(Image& area) const;

    std::optional<Known> known_;
};
