#pragma once

#include "Canvas.h"

#include <QWidget>

#include <memory>

// The drawing area: it shows the off-screen bitmap of its canvas pixel for
// pixel. Drawing on the canvas only marks the area for repainting, once per
// frame; the repaint comes when the event loop runs, so only whole frames
// reach the screen.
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

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void canvasChanged();

    std::unique_ptr<Canvas> canvas_;
    bool updatePending_ = false;
};
