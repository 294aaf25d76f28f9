#pragma once

#include "wave/DeflectionCache.h"
#include "picture/PictureSnapshot.h"
#include "picture/TracePalette.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class Canvas;
class FrameOverlay;
class QPainter;

// A picture of the drawing area that leaves the window, drawn from a snapshot
// in a given style: as pixels at any device pixel ratio, through the same
// frame drawing as the window, or as vector lines through the same rows. The
// overlays active at the moment are drawn over it.
class FramePicture {
public:
    FramePicture(PictureSnapshot snapshot, TraceStyle style, std::vector<const FrameOverlay*> overlays = {});

    const PictureSnapshot& snapshot() const { return snapshot_; }

    // Draws the frame into a canvas of the drawing area's logical size.
    // With kept deflections, a picture that follows the frames reuses those
    // of the picture before.
    void draw(Canvas& canvas, wave::DeflectionCache* deflections = nullptr) const;
    // The frame alone.
    QImage image(qreal devicePixelRatio) const;
    // The frame with the strip of the settings line under it.
    QImage imageWithStrip(qreal devicePixelRatio) const;
    // The frame as lines, each trace one polyline through its rows, and the
    // strip under it; for vector formats. Logical pixels of the drawing area.
    void paintVector(QPainter& painter) const;

    // The size of the picture with its strip, in logical pixels.
    static QSize sizeWithStrip();
    // A strip of settings lines on white, under a silver rule, in the largest
    // font that fits them into the strip.
    static void paintStrip(QPainter& painter, const QRect& strip, const QStringList& lines);

private:
    void paintOverlays(QPainter& painter) const;

    PictureSnapshot snapshot_;
    TraceStyle style_;
    std::vector<const FrameOverlay*> overlays_;
};
