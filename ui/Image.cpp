/*
 * Shows a canvas bitmap on a widget and turns many canvas changes into one repaint. The canvas
 * reports a change through canvasChanged, which requests an update only while none is pending;
 * paintEvent clears that mark and copies the bitmap. When the pixel ratio changes, event()
 * replaces the bitmap with a blank one, whose content has to be drawn anew.
 */
#include "Image.h"

#include "Canvas.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QtGlobal>

Image::Image(QWidget* parent)
    : QWidget(parent)
{
    // Qt erases nothing beforehand, so paintEvent must fill the whole exposed region itself,
    // including any part the bitmap does not reach.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

Image::~Image() = default;

Canvas& Image::canvas()
{
    if (!canvas_)
        adoptCanvas(std::make_unique<Canvas>(size(), devicePixelRatioF()));
    return *canvas_;
}

void Image::recreateCanvas(qreal devicePixelRatio)
{
    auto canvas = std::make_unique<Canvas>(size(), devicePixelRatio);
    if (canvas_) {
        canvas->pen() = canvas_->pen();
        canvas->setBrushColor(canvas_->brushColor());
        canvas->moveTo(canvas_->penPos().x(), canvas_->penPos().y());
    }
    adoptCanvas(std::move(canvas));
    update();
}

void Image::adoptCanvas(std::unique_ptr<Canvas> canvas)
{
    canvas_ = std::move(canvas);
    canvas_->setOnChanged([this] { canvasChanged(); });
}

void Image::canvasChanged()
{
    if (updatePending_)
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
    // There is nothing to replace before the first canvas() call, which reads the ratio itself.
    if (mayChangeRatio(event) && canvas_ && canvas_->devicePixelRatio() != devicePixelRatioF())
        recreateCanvas(devicePixelRatioF());
    return handled;
}

void Image::paintEvent(QPaintEvent* event)
{
    updatePending_ = false;
    QPainter painter(this);
    if (!canvas_ || canvas_->image().isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(QPoint(0, 0), canvas_->image());
    const QRegion uncovered = QRegion(event->rect()) - QRect(QPoint(0, 0), canvas_->logicalSize());
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, Qt::white);
}
