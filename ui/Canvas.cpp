#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using std::int64_t;
__extension__ using int128 = __int128;

const char* const noImage = "Nedostatek paměti pro obrázek kreslicí plochy";

// The bitmap's size in device pixels; an invalid size, which QImage refuses
// without allocating, when the ratio makes no sense or the size overflows.
QSize deviceSize(QSize logical, qreal ratio)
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

// A line as a walk along its major axis: step k (0 <= k < length) is at
// major0 + majorStep·k on the major axis and at minor0 + minorStep·m(k) on the
// other, with m(k) = floor((2·k·rise + length) / (2·length)), i.e. k·rise/length
// rounded. The pen covers `thickness` pixels across the major axis.
struct Canvas::Walk {
    bool xMajor;
    int64_t major0;
    int majorStep;
    int64_t length;
    int64_t minor0;
    int minorStep;
    int64_t rise;
    int thickness;
};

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
    return static_cast<int64_t>(std::floor(static_cast<double>(logical) * ratio_));
}

int Canvas::penSize() const
{
    const int width = std::max(pen_.width, 1);
    if (wholeRatio_ != 0)
        return width * wholeRatio_;
    return std::max(1, static_cast<int>(std::lround(width * ratio_)));
}

void Canvas::fillRect(const QRect& rect)
{
    requireImage();
    const int64_t left = rect.x();
    const int64_t top = rect.y();
    fillBlock({toDevice(top), toDevice(top + rect.height())}, {toDevice(left), toDevice(left + rect.width())},
              brushColor_.rgb());
    changed();
}

void Canvas::paintOver(const std::function<void(QPainter&)>& paint)
{
    requireImage();
    {
        QPainter painter(&image_);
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
    drawLine(from, position_, pen_.color.rgb());
    changed();
}

void Canvas::fillSpan(int64_t row, Span columns, QRgb colour)
{
    if (row < 0 || row >= image_.height())
        return;
    const int64_t from = std::max<int64_t>(columns.from, 0);
    const int64_t to = std::min<int64_t>(columns.to, image_.width());
    if (from >= to)
        return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)));
    std::fill(line + from, line + to, colour);
}

void Canvas::fillBlock(Span rows, Span columns, QRgb colour)
{
    const int64_t from = std::max<int64_t>(rows.from, 0);
    const int64_t to = std::min<int64_t>(rows.to, image_.height());
    for (int64_t row = from; row < to; ++row)
        fillSpan(row, columns, colour);
}

void Canvas::drawLine(QPoint from, QPoint to, QRgb colour)
{
    const int64_t x0 = toDevice(from.x());
    const int64_t y0 = toDevice(from.y());
    const int64_t dx = toDevice(to.x()) - x0;
    const int64_t dy = toDevice(to.y()) - y0;
    const int thickness = penSize();
    if (dx == 0 && dy == 0)
        return;
    if (dy == 0) {
        const Span columns = dx > 0 ? Span{x0, x0 + dx} : Span{x0 + dx + 1, x0 + 1};
        fillBlock({y0, y0 + thickness}, columns, colour);
        return;
    }
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    if (adx >= ady)
        walk({true, x0, sx, adx, y0, sy, ady, thickness}, colour);
    else
        walk({false, y0, sy, ady, x0, sx, adx, thickness}, colour);
}

// Only the steps whose major coordinate lies inside the bitmap are walked, so
// that a line reaching far outside costs no more than its visible part.
void Canvas::walk(const Walk& line, QRgb colour)
{
    const int64_t size = line.xMajor ? image_.width() : image_.height();
    const int64_t first = line.majorStep > 0 ? -line.major0 : line.major0 - size + 1;
    const int64_t last = line.majorStep > 0 ? size - 1 - line.major0 : line.major0;
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(last + 1, line.length);
    if (begin >= end)
        return;
    const int64_t period = 2 * line.length;
    const int128 start = int128{2} * begin * line.rise + line.length;
    int64_t offset = static_cast<int64_t>(start / period);
    int64_t error = static_cast<int64_t>(start % period);
    const int64_t bytesPerLine = image_.bytesPerLine();
    uchar* const bits = image_.bits();
    for (int64_t k = begin; k < end; ++k) {
        const int64_t major = line.major0 + line.majorStep * k;
        const int64_t minor = line.minor0 + line.minorStep * offset;
        if (line.xMajor) {
            const int64_t top = std::max<int64_t>(minor, 0);
            const int64_t bottom = std::min<int64_t>(minor + line.thickness, image_.height());
            for (int64_t row = top; row < bottom; ++row)
                reinterpret_cast<QRgb*>(bits + row * bytesPerLine)[major] = colour;
        } else {
            const int64_t left = std::max<int64_t>(minor, 0);
            const int64_t right = std::min<int64_t>(minor + line.thickness, image_.width());
            if (left < right) {
                auto* row = reinterpret_cast<QRgb*>(bits + major * bytesPerLine);
                std::fill(row + left, row + right, colour);
            }
        }
        error += 2 * line.rise;
        if (error >= period) {
            error -= period;
            ++offset;
        }
    }
}
