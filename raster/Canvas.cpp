#include "raster/Canvas.h"

#include "raster/RoundLine.h"
#include "raster/StepLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using std::int64_t;

const char* const noImage = QT_TRANSLATE_NOOP("Canvas", "Nedostatek paměti pro obrázek kreslicí plochy");

// Lines kept at most before they are drawn, so that drawing that is never
// read back holds no more than this.
constexpr std::size_t maxPendingLines = 1 << 16;

// The bitmap's size in device pixels; an invalid size, which QImage refuses
// without allocating, when the ratio makes no sense or the size overflows.
QSize deviceSizeOf(QSize logical, qreal ratio)
{
    const double width = std::ceil(logical.width() * ratio);
    const double height = std::ceil(logical.height() * ratio);
    constexpr double limit = std::numeric_limits<int>::max();
    if (!(ratio > 0) || !(width <= limit) || !(height <= limit))
        return {-1, -1};
    return {static_cast<int>(width), static_cast<int>(height)};
}

int wholeRatio(qreal ratio)
{
    return ratio >= 1 && ratio <= 64 && ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0;
}

} // namespace

Canvas::Canvas(QSize logicalSize, qreal devicePixelRatio)
    : logicalSize_(logicalSize)
    , ratio_(devicePixelRatio)
    , wholeRatio_(wholeRatio(devicePixelRatio))
    , image_(makeImage(logicalSize, devicePixelRatio))
{
    bitmap_.ink = InkMap(image_.width(), image_.height());
    if (!image_.isNull())
        bitmap_.ground = image_.pixel(0, 0);
}

QImage Canvas::makeImage(QSize logicalSize, qreal ratio)
{
    QImage image(deviceSizeOf(logicalSize, ratio), QImage::Format_RGB32);
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        image.fill(groundColour);
    }
    return image;
}

void Canvas::setDevicePixelRatio(qreal devicePixelRatio)
{
    pendingClear_.reset();
    pendingLines_.clear();
    bitmap_ = Held{};
    mirror_.reset();
    roundPens_.clear();
    image_ = QImage();
    ratio_ = devicePixelRatio;
    wholeRatio_ = wholeRatio(devicePixelRatio);
    image_ = makeImage(logicalSize_, devicePixelRatio);
    ++bitmapsMade_;
    bitmap_.ink = InkMap(image_.width(), image_.height());
    if (!image_.isNull())
        bitmap_.ground = image_.pixel(0, 0);
}

void Canvas::setOnChanged(std::function<void()> onChanged)
{
    onChanged_ = std::move(onChanged);
}

void Canvas::requireImage() const
{
    if (image_.isNull())
        throw std::runtime_error(QCoreApplication::translate("Canvas", noImage).toStdString());
}

void Canvas::changed() const
{
    if (onChanged_)
        onChanged_();
}

int64_t Canvas::toDevice(int64_t logical) const
{
    if (wholeRatio_ != 0)
        return logical * wholeRatio_;
    return static_cast<int64_t>(std::floor(static_cast<double>(logical) * ratio_));
}

// At a fractional ratio the bitmap's last column and row are partly outside
// the logical area; a rectangle that reaches the area's edge covers them too,
// so that a clear leaves nothing of the frame before.
int64_t Canvas::farEdgeToDevice(int64_t logical, int logicalSize, int deviceSize) const
{
    const int64_t edge = toDevice(logical);
    return logical >= logicalSize ? std::max<int64_t>(edge, deviceSize) : edge;
}

int Canvas::penSize(int width) const
{
    const int logical = std::max(width, 1);
    if (wholeRatio_ != 0)
        return logical * wholeRatio_;
    return std::max(1, static_cast<int>(std::lround(logical * ratio_)));
}

// The middle of the pen's square of width × width logical pixels whose
// top-left pixel is the given point, in device coordinates.
QPointF Canvas::penCentre(QPoint logical, int width) const
{
    const double half = std::max(width, 1) / 2.0;
    return {(logical.x() + half) * ratio_, (logical.y() + half) * ratio_};
}

void Canvas::fillRect(const QRect& rect)
{
    requireImage();
    const int64_t left = rect.x();
    const int64_t top = rect.y();
    const Raster::Span rows{toDevice(top), farEdgeToDevice(top + rect.height(), logicalSize_.height(), image_.height())};
    const Raster::Span columns{toDevice(left),
                               farEdgeToDevice(left + rect.width(), logicalSize_.width(), image_.width())};
    const QRgb colour = brushColor_.rgb();
    const bool whole = rows.from <= 0 && rows.to >= image_.height() && columns.from <= 0 && columns.to >= image_.width();
    if (whole) {
        pendingLines_.clear();
        pendingClear_ = colour;
        for (Held* held : {&bitmap_, mirror_ ? &*mirror_ : nullptr})
            if (held) {
                held->cleared = false;
                held->paths = 0;
            }
    } else {
        forgetMirror();
        bringUpToDate();
        Raster raster(image_, inkFor(bitmap_, colour));
        raster.fillBlock(rows, columns, colour);
    }
    changed();
}

void Canvas::paintOver(const std::function<void(QPainter&)>& paint)
{
    requireImage();
    forgetMirror();
    bringUpToDate();
    bitmap_.ground.reset();
    {
        QPainter painter(&image_);
        // Qt's painter scales by a device pixel ratio of 1 or more only, so a
        // bitmap smaller than its logical size is scaled here.
        if (const qreal ratio = image_.devicePixelRatio(); ratio < 1)
            painter.scale(ratio, ratio);
        paint(painter);
    }
    changed();
}

void Canvas::moveTo(int x, int y)
{
    position_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    requireImage();
    const QPoint from = position_;
    position_ = {x, y};
    pendingLines_.add({from, position_}, pen_.width, pen_.color.rgb(), pen_.round);
    if (pendingLines_.lineCount() >= maxPendingLines) {
        forgetMirror();
        bringUpToDate();
    }
    changed();
}

void Canvas::polylineTo(std::span<const QPoint> points)
{
    requireImage();
    if (points.empty())
        return;
    const QRgb colour = pen_.color.rgb();
    for (const QPoint point : points) {
        pendingLines_.add({position_, point}, pen_.width, colour, pen_.round);
        position_ = point;
        if (pendingLines_.lineCount() >= maxPendingLines) {
            forgetMirror();
            bringUpToDate();
        }
    }
    changed();
}

// Without a mirror, what the bitmap has drawn need not wait any longer.
void Canvas::bringUpToDate() const
{
    if (image_.isNull())
        return;
    drawWaiting(image_, bitmap_);
    if (mirror_)
        return;
    pendingClear_.reset();
    pendingLines_.clear();
    bitmap_.paths = 0;
}

void Canvas::forgetMirror() const
{
    mirror_.reset();
}

void Canvas::copyInto(QImage& mirror) const
{
    requireImage();
    bringUpToDate();
    const auto bytes = static_cast<std::size_t>(image_.width()) * sizeof(QRgb);
    for (int row = 0; row < image_.height(); ++row)
        std::memcpy(mirror.scanLine(row), image_.constScanLine(row), bytes);
    mirror_ = bitmap_;
}

bool Canvas::drawInto(QImage& mirror) const
{
    if (!mirror_ || image_.isNull())
        return false;
    drawWaiting(mirror, *mirror_);
    return true;
}

// The clear that waits, if it is not in the bitmap yet, then the paths that
// are not; a path drawn in the colour that the whole bitmap already has
// changes nothing, and is left out too.
void Canvas::drawWaiting(QImage& image, Held& held) const
{
    if (pendingClear_ && !held.cleared)
        clearTo(image, held, *pendingClear_);
    held.cleared = true;
    pendingLines_.forEachUncovered(held.paths, [&](const StrokeList::Path& path) {
        if (held.ground == path.colour && held.ink.empty())
            return;
        Raster raster(image, inkFor(held, path.colour));
        drawPath(raster, path);
    });
    held.paths = pendingLines_.pathCount();
    pendingLines_.endPath();
}

void Canvas::clearTo(QImage& image, Held& held, QRgb colour)
{
    if (held.ground == colour) {
        Raster raster(image);
        held.ink.take([&](std::int64_t top, std::int64_t bottom, std::int64_t left, std::int64_t right) {
            raster.fillBlock({top, bottom}, {left, right}, colour);
        });
        return;
    }
    image.fill(colour);
    held.ink.clear();
    held.ground = colour;
}

// Only pixels that differ from the ground need marking, and none do while the
// ground is not known.
InkMap* Canvas::inkFor(Held& held, QRgb colour)
{
    return held.ground && *held.ground != colour ? &held.ink : nullptr;
}

// At ratio 1 unless the pen is round, and for lines one device pixel wide, a
// line covers its thickness across the major axis; otherwise it is round.
void Canvas::drawPath(Raster& raster, const StrokeList::Path& path) const
{
    const int thickness = penSize(path.width);
    const std::span<const StrokeList::Line> lines = pendingLines_.linesOf(path);
    if ((wholeRatio_ == 1 && !path.round) || thickness < 2) {
        for (const StrokeList::Line& line : lines)
            StepLine(toDevice(line.from.x()), toDevice(line.from.y()), toDevice(line.to.x()), toDevice(line.to.y()),
                     thickness)
                .draw(raster, path.colour);
        return;
    }
    const RoundPen& pen = roundPens_.try_emplace(thickness, thickness / 2.0).first->second;
    for (const StrokeList::Line& line : lines)
        RoundLine(penCentre(line.from, path.width), penCentre(line.to, path.width), pen).draw(raster, path.colour);
}
