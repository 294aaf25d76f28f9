/*
 * Paints rectangles and lines given in logical coordinates onto a bitmap of device pixels.
 * fillRect() and lineTo() scale their coordinates with toDevice(), let Raster and StepLine set the
 * pixels, and then call the change handler. They throw when there is no bitmap. A new pixel ratio
 * brings a new white bitmap, so earlier drawing has to be repeated.
 */
#include "Canvas.h"

#include "StepLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using std::int64_t;

const char* const noImage = "Nedostatek paměti pro obrázek kreslicí plochy";

// The bitmap's size in device pixels; an invalid size, which QImage refuses
// without allocating, when the ratio makes no sense or the size overflows.
QSize deviceSize(QSize logical, qreal ratio)
{
    // Rounded up so that a partly covered pixel has room: 101 at ratio 1.5 needs 152.
    const double width = std::ceil(logical.width() * ratio);
    const double height = std::ceil(logical.height() * ratio);
    constexpr double limit = std::numeric_limits<int>::max();
    // The tests are negated so that a NaN, which fails every comparison, is refused too.
    if (!(ratio > 0) || !(width <= limit) || !(height <= limit))
        return {-1, -1};
    return {static_cast<int>(width), static_cast<int>(height)};
}

int wholeRatio(qreal ratio)
{
    // A ratio of 2.0 gives 2 and 1.5 gives 0, which sends toDevice() and penSize() to floating
    // point.
    return ratio >= 1 && ratio <= 64 && ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0;
}

} // namespace

Canvas::Canvas(QSize logicalSize, qreal devicePixelRatio)
    : logicalSize_(logicalSize)
    , ratio_(devicePixelRatio)
    , wholeRatio_(wholeRatio(devicePixelRatio))
    , image_(makeImage(logicalSize, devicePixelRatio))
{
}

QImage Canvas::makeImage(QSize logicalSize, qreal ratio)
{
    QImage image(deviceSize(logicalSize, ratio), QImage::Format_RGB32);
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
    }
    return image;
}

void Canvas::setDevicePixelRatio(qreal devicePixelRatio)
{
    // Drops this reference to the old bitmap first, so that both need not fit in memory together.
    image_ = QImage();
    ratio_ = devicePixelRatio;
    wholeRatio_ = wholeRatio(devicePixelRatio);
    image_ = makeImage(logicalSize_, devicePixelRatio);
}

void Canvas::setOnChanged(std::function<void()> onChanged)
{
    onChanged_ = std::move(onChanged);
}

void Canvas::requireImage() const
{
    if (image_.isNull())
        throw std::runtime_error(noImage);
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
    // Rounds down below zero as well: -1 at ratio 1.5 becomes -2, where a plain cast would give
    // -1.
    return static_cast<int64_t>(std::floor(static_cast<double>(logical) * ratio_));
}

int Canvas::penSize() const
{
    const int width = std::max(pen_.width, 1);
    if (wholeRatio_ != 0)
        return width * wholeRatio_;
    // A pen of 3 at ratio 1.5 is 5 wide; it never gets thinner than one pixel.
    return std::max(1, static_cast<int>(std::lround(width * ratio_)));
}

void Canvas::fillRect(const QRect& rect)
{
    requireImage();
    const int64_t left = rect.x();
    const int64_t top = rect.y();
    Raster raster(image_);
    // The edges are scaled, not the width and height, so neighbouring rectangles still meet at a
    // fractional ratio. The sums are 64-bit and cannot overflow.
    raster.fillBlock({toDevice(top), toDevice(top + rect.height())}, {toDevice(left), toDevice(left + rect.width())},
                     brushColor_.rgb());
    changed();
}

void Canvas::moveTo(int x, int y)
{
    position_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    // Comes before the position changes, so a failed call leaves the start point as it was.
    requireImage();
    const QPoint from = position_;
    position_ = {x, y};
    Raster raster(image_);
    StepLine(toDevice(from.x()), toDevice(from.y()), toDevice(x), toDevice(y), penSize())
        .draw(raster, pen_.color.rgb());
    changed();
}
