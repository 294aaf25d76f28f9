#include "widgets/Image.h"

#include "raster/Ground.h"
#include "raster/Canvas.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <QtGlobal>

#include <cmath>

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

// The surface the painter paints into when it is the window's backing store
// as a bitmap; a grab paints elsewhere.
QImage* Image::shownSurface(QPainter& painter) const
{
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device != painter.paintEngine()->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(device);
}

// Where the bitmap lies in the surface, when the surface holds its pixels as
// they are: the same format, or the premultiplied one of Qt's X11 surface,
// where the bitmap's opaque pixels have the same bytes, unless the window
// has alpha, since Qt then clears the surface before each repaint. The
// bitmap must cover the area exactly, at a whole device pixel ratio, and
// the area be covered by no other widget, a child or one beside it, which
// shares the surface there: the frame is drawn into it beyond the region
// that Qt asks for.
std::optional<Image::Shown> Image::placeIn(const QImage& surface) const
{
    const QImage::Format format = QImage::Format_RGB32;
    const QWindow* shown = window()->windowHandle();
    const bool opaque = shown && !shown->format().hasAlpha() && !window()->testAttribute(Qt::WA_TranslucentBackground);
    const bool sameBytes = surface.format() == format
                           || (surface.format() == QImage::Format_ARGB32_Premultiplied && opaque);
    const qreal ratio = canvas_->devicePixelRatio();
    const bool wholeRatio = ratio >= 1 && ratio <= 64 && ratio == std::floor(ratio);
    if (!sameBytes || !wholeRatio || surface.devicePixelRatio() != ratio || canvas_->size() != size()
        || !findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() || visibleRegion() != QRegion(rect()))
        return std::nullopt;
    const auto device = static_cast<int>(ratio);
    const QPoint offset = mapTo(window(), QPoint(0, 0)) * device;
    if (canvas_->deviceSize() != size() * device || !surface.rect().contains(QRect(offset, canvas_->deviceSize())))
        return std::nullopt;
    return Shown{surface.constBits(), surface.bytesPerLine(), surface.size(), offset};
}

// Qt asks for the whole area where the surface lost what it showed. The
// surface's pixels are reached as the paint engine reaches them, without
// QImage::bits(), which would copy them away from the engine were the
// surface's data shared.
void Image::drawInto(const QImage& surface, const Shown& place, const QRegion& asked)
{
    const QSize bitmap = canvas_->deviceSize();
    auto* pixels = const_cast<uchar*>(surface.constBits());
    QImage mirror(pixels + place.offset.y() * surface.bytesPerLine()
                      + place.offset.x() * static_cast<qsizetype>(sizeof(QRgb)),
                  bitmap.width(), bitmap.height(), surface.bytesPerLine(), QImage::Format_RGB32);
    const bool drawn = shown_ == place && asked != QRegion(rect()) && canvas_->drawInto(mirror);
    if (!drawn)
        canvas_->copyInto(mirror);
    shown_ = place;
}

void Image::paintEvent(QPaintEvent* event)
{
    updatePending_ = false;
    QPainter painter(this);
    if (!canvas_ || !canvas_->hasBitmap()) {
        shown_.reset();
        painter.fillRect(event->rect(), groundColour);
        return;
    }
    QImage* surface = shownSurface(painter);
    const std::optional<Shown> place = surface ? placeIn(*surface) : std::nullopt;
    if (place) {
        drawInto(*surface, *place, event->region());
    } else {
        if (surface)
            shown_.reset();
        // One rectangle at a time: a copy clipped to a rectangle is a plain
        // blit, one clipped to a region of several rectangles takes the
        // painter's general path, which costs several times as much.
        for (const QRect& rect : event->region()) {
            painter.setClipRect(rect);
            painter.drawImage(QPoint(0, 0), canvas_->image());
        }
        painter.setClipping(false);
    }
    const QRegion uncovered = event->region() - QRect(QPoint(0, 0), canvas_->logicalSize());
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, groundColour);
}
