#pragma once

#include "raster/Canvas.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// The drawing area: it shows the off-screen bitmap of its canvas pixel for
// pixel. Drawing on the canvas only marks the area for repainting, once per
// frame, or only the region that a frame drawn through drawAndUpdate names;
// the repaint comes when the event loop runs, so only whole frames reach the
// screen.
//
// Where Qt shows the window from a surface that holds the bitmap's pixels as
// they are (the window's backing store), a repaint draws into the surface
// what was drawn on the canvas since the repaint before, as the canvas draws
// it into its bitmap, instead of copying the bitmap there: the rest of the
// surface still holds what that repaint put there, and the canvas's own
// bitmap is drawn only when it is read. The first repaint into a surface,
// one after drawing that the canvas cannot repeat, and any other repaint copy
// the bitmap.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    // The first call makes a white bitmap of the widget's size; later calls
    // return the same canvas.
    Canvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }

    // Makes the bitmap anew, white, at the given device pixel ratio, keeping
    // the pen and the brush. A ratio for which no bitmap can be had (1e6, say)
    // leaves a canvas whose drawing operations fail as on exhausted memory.
    void recreateCanvas(qreal devicePixelRatio);

    // Runs `draw`, which draws on the canvas and returns the region, in
    // logical pixels, outside which it changed nothing: only that region is
    // marked for repainting. Should `draw` fail, the whole area is, and the
    // failure passes on.
    void drawAndUpdate(const std::function<QRegion()>& draw);

    // Grows with every change that the canvas reports and with every bitmap
    // made anew here: while it stands, the bitmap holds what it held.
    quint64 revision() const { return revision_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where in which surface the canvas's picture was last drawn or copied.
    struct Shown {
        const uchar* bits;
        qsizetype bytesPerLine;
        QSize size;
        QPoint offset; // of the bitmap's top left pixel, in device pixels
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void canvasChanged();
    QImage* shownSurface(QPainter& painter) const;
    std::optional<Shown> placeIn(const QImage& surface) const;
    void drawInto(const QImage& surface, const Shown& place, const QRegion& asked);

    std::unique_ptr<Canvas> canvas_;
    bool updatePending_ = false;
    bool drawingPart_ = false;
    quint64 revision_ = 0;
    std::optional<Shown> shown_;
};
