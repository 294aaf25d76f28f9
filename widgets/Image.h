#pragma once

#include "raster/Canvas.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>

// The drawing area: it shows the off-screen bitmap of its canvas pixel for
// pixel. Drawing on the canvas only marks the area for repainting, once per
// frame, or only the region that a frame drawn through drawAndUpdate names;
// the repaint comes when the event loop runs, so only whole frames reach the
// screen.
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
    void canvasChanged();

    std::unique_ptr<Canvas> canvas_;
    bool updatePending_ = false;
    bool drawingPart_ = false;
    quint64 revision_ = 0;
};
