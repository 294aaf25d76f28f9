/*
 * Creates the canvas on first use, turns its change reports into repaint requests and copies its
 * bitmap to the screen. Two flags steer the requests: one holds back full updates while a partial
 * drawing runs, the other merges repeated ones until the next paint. The revision advances in
 * either case.
 */
#include "widgets/Image.h"

#include "raster/Ground.h"
#include "raster/Canvas.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QtGlobal>

Image::Image(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

Image::~Image() = default;

Canvas& Image::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(size(), devicePixelRatioF());
        canvas_->setOnChanged([this] { canvasChanged(); });
    }
    return *canvas_;
}

void Image::recreateCanvas(qreal devicePixelRatio)
{
    canvas().setDevicePixelRatio(devicePixelRatio);
    ++revision_;
    update();
}

void Image::drawAndUpdate(const std::function<QRegion()>& draw)
{
    drawingPart_ = true;
    QRegion changed;
    try {
        changed = draw();
    } catch (...) {
        // The flag must fall before canvasChanged(), which would otherwise return without asking
        // for the full repaint.
        drawingPart_ = false;
        canvasChanged();
        throw;
    }
    drawingPart_ = false;
    update(changed);
}

void Image::canvasChanged()
{
    ++revision_;
    // During a partial drawing drawAndUpdate() marks the region itself.
    if (drawingPart_ || updatePending_)
        return;
    updatePending_ = true;
    update();
}

namespace {

bool mayChangeRatio(const QEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return event->type() == QEvent::ScreenChangeInternal;
}

} // namespace

bool Image::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A move to another screen may leave the ratio as it was; the bitmap, and the drawing on it,
    // is then kept.
    if (mayChangeRatio(event) && canvas_ && canvas_->devicePixelRatio() != devicePixelRatioF())
        recreateCanvas(devicePixelRatioF());
    return handled;
}

void Image::paintEvent(QPaintEvent* event)
{
    updatePending_ = false;
    QPainter painter(this);
    if (!canvas_ || canvas_->image().isNull()) {
        painter.fillRect(event->rect(), groundColour);
        return;
    }
    // One rectangle at a time: a copy clipped to a rectangle is a plain blit,
    // one clipped to a region of several rectangles takes the painter's
    // general path, which costs several times as much.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(QPoint(0, 0), canvas_->image());
    }
    painter.setClipping(false);
    // The widget is declared opaque, so Qt clears nothing behind it: what the bitmap does not
    // reach, as after the widget has grown, must be filled here.
    const QRegion uncovered = event->region() - QRect(QPoint(0, 0), canvas_->logicalSize());
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, groundColour);
}
