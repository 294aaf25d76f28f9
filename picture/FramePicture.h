#pragma once

#include "wave/DeflectionCache.h"
#include "picture/PictureSnapshot.h"
#include "picture/TracePalette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class Canvas;
class FrameOverlay;
class QPaintDevice;
class QPainter;

// A picture of the drawing area that leaves the window, drawn from a snapshot
// in a given style: as pixels at any device pixel ratio, through the same
// frame drawing as the window, or as the vector lines through the same rows.
// The overlays active at the moment are drawn over it.
class FramePicture {
public:
    FramePicture(PictureSnapshot snapshot, TraceStyle style, std::vector<const FrameOverlay*> overlays = {});

    const PictureSnapshot& snapshot() const { return snapshot_; }
    // The same picture after the motion has run for the given timer ticks
    // from it, as the window would run it; the window is not touched.
    FramePicture after(std::int32_t ticks) const;

    // A text that a file of the picture carries under its own key: a PNG
    // text chunk, or the metadata of an SVG. No note when the key is empty.
    struct Note {
        QString key;
        QString text;
    };
    const Note& note() const { return note_; }
    void setNote(Note note) { note_ = std::move(note); }

    // Draws the frame into a canvas of the drawing area's logical size.
    // With kept deflections, a picture that follows the frames reuses those
    // of the picture before.
    void draw(Canvas& canvas, wave::DeflectionCache* deflections = nullptr) const;
    // The frame alone.
    QImage image(qreal devicePixelRatio) const;
    // The frame with the strip of the settings line under it.
    QImage imageWithStrip(qreal devicePixelRatio) const;
    // One trace as a line for vector formats: the polyline through its rows
    // in logical pixels, its colour and line, and the row of its axis.
    struct VectorTrace {
        QPolygonF rows;
        QColor colour;
        TraceLine line;
        bool shown = false;
        int axis = 0;
    };
    // The traces in the order in which they stack up, the last on top.
    std::vector<VectorTrace> vectorTraces() const;
    // The active overlays alone on a transparent ground, or a null image
    // when none is active.
    QImage overlayImage(qreal devicePixelRatio) const;

    // The size of the picture with its strip, in logical pixels.
    static QSize sizeWithStrip();
    // The drawing area, then the strip under it.
    static QRect area();
    static QRect strip();
    // The settings lines in a strip: each line's box and its text, cut short
    // where it has to be, in the largest font that fits them into the strip.
    struct StripLayout {
        QFont font;
        std::vector<std::pair<QRectF, QString>> lines;
    };
    static StripLayout stripLayout(const QRect& strip, const QStringList& lines, QPaintDevice* device);
    // A strip of settings lines on white, under a silver rule, as
    // stripLayout() places them.
    static void paintStrip(QPainter& painter, const QRect& strip, const QStringList& lines);

private:

    PictureSnapshot snapshot_;
    TraceStyle style_;
    std::vector<const FrameOverlay*> overlays_;
    Note note_;
};
