#pragma once

#include "raster/Ground.h"
#include "raster/InkMap.h"
#include "raster/Raster.h"
#include "raster/RoundPen.h"
#include "raster/StrokeList.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>

// The off-screen bitmap of a drawing area and the pen and brush that draw on it.
// Coordinates are logical pixels; with a device pixel ratio r the bitmap holds
// r × r device pixels for each of them, and a pen of width w covers w × r
// device pixels. Lines are solid and exact (no antialiasing), the end point
// excluded; whatever falls outside the bitmap is clipped. At ratio 1 a line
// of width w covers w pixels across its major axis, unless its pen is round;
// at any other ratio, and with a round pen at ratio 1, a line
// at least two device pixels wide is drawn round, centred on the line through
// the middles of the pen's w × w squares at its ends, so that a polyline is
// one line of even width with round joints. When the bitmap could not be
// allocated, every drawing operation throws std::runtime_error.
//
// Drawing is kept and done when the bitmap is next read. What a later clear
// of the whole bitmap, or a later path of the same lines, covers pixel for
// pixel is never drawn, nor a path in the one colour that the whole bitmap
// has; the bitmap reads the same as if all had been. A clear fills only the
// tiles where anything was drawn since the clear before, when both were to
// the same colour.
//
// A second bitmap of the same size, the mirror, can be kept showing the same
// picture by drawing into it what was drawn since it was last reached, as
// the bitmap is drawn, rather than copying the bitmap: the drawing area
// keeps the window's surface so, and the bitmap itself is then drawn only
// when it is read.
class Canvas {
public:
    struct Pen {
        int width = 1;
        QColor color = Qt::black;
        // Drawn round also at ratio 1, where a wide line that covers its
        // thickness across the major axis leaves holes as it turns.
        bool round = false;
    };

    explicit Canvas(QSize logicalSize, qreal devicePixelRatio = 1.0);

    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }
    void setBrushColor(QColor color) { brushColor_ = color; }
    QColor brushColor() const { return brushColor_; }

    void fillRect(const QRect& rect);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    // A line to each point in turn, as lineTo draws them, reported as one
    // change.
    void polylineTo(std::span<const QPoint> points);
    QPoint penPos() const { return position_; }

    // The bitmap with everything drawn so far.
    const QImage& image() const
    {
        bringUpToDate();
        return image_;
    }
    // Whether there is a bitmap, its size in device pixels, and how many
    // times it was made anew; none of them brings the bitmap up to date.
    bool hasBitmap() const { return !image_.isNull(); }
    QSize deviceSize() const { return image_.size(); }
    quint64 bitmapsMade() const { return bitmapsMade_; }

    // Copies the bitmap with everything drawn so far into the mirror, a
    // bitmap of the same size and pixel layout, and keeps it from here on.
    void copyInto(QImage& mirror) const;
    // Draws into the mirror, which holds what the bitmap showed when the last
    // copyInto or drawInto reached it, whatever was drawn since, so that it
    // shows what the bitmap shows now. False, with nothing drawn, where what
    // was drawn since is not known (painting over, a fill of part of the
    // bitmap, a new ratio, very many lines): copyInto then.
    bool drawInto(QImage& mirror) const;
    // The size in logical pixels.
    QSize size() const { return logicalSize_; }
    QSize logicalSize() const { return logicalSize_; }
    qreal devicePixelRatio() const { return ratio_; }
    // Makes the bitmap anew, in the ground colour, at the new ratio; pen, brush and position stay.
    void setDevicePixelRatio(qreal devicePixelRatio);

    // Lets a QPainter draw over the bitmap, in logical pixels.
    void paintOver(const std::function<void(QPainter&)>& paint);

    // Called after every fillRect, lineTo, polylineTo and paintOver.
    void setOnChanged(std::function<void()> onChanged);

private:
    static QImage makeImage(QSize logicalSize, qreal ratio);
    void requireImage() const;
    std::int64_t toDevice(std::int64_t logical) const;
    std::int64_t farEdgeToDevice(std::int64_t logical, int logicalSize, int deviceSize) const;
    int penSize(int width) const;
    QPointF penCentre(QPoint logical, int width) const;
    // What a bitmap holds of the drawing: the colour of every pixel outside
    // its ink map, while there is one, so that a clear to it fills only the
    // marked tiles; and how much of the drawing that waits it has.
    struct Held {
        std::optional<QRgb> ground;
        InkMap ink;
        bool cleared = true;   // the clear that waits is in it
        std::size_t paths = 0; // so many paths that wait are in it
    };

    void bringUpToDate() const;
    void forgetMirror() const;
    void drawWaiting(QImage& image, Held& held) const;
    static void clearTo(QImage& image, Held& held, QRgb colour);
    static InkMap* inkFor(Held& held, QRgb colour);
    void drawPath(Raster& raster, const StrokeList::Path& path) const;
    void changed() const;

    QSize logicalSize_;
    qreal ratio_;
    int wholeRatio_;
    Pen pen_;
    QColor brushColor_ = groundColour;
    QPoint position_;
    std::function<void()> onChanged_;
    // What is drawn waits here, and the bitmap is brought up to date with it
    // when it is read; while there is a mirror, it waits until the next clear
    // of the whole bitmap, for the mirror too.
    mutable QImage image_;
    mutable std::optional<QRgb> pendingClear_;
    mutable StrokeList pendingLines_;
    mutable Held bitmap_;
    quint64 bitmapsMade_ = 1;
    mutable std::optional<Held> mirror_;
    // The round pens by their width in device pixels, with the lines they
    // have drawn, for as long as the ratio stays.
    mutable std::map<int, RoundPen> roundPens_;
};
