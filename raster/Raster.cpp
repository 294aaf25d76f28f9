#include "raster/Raster.h"

#include <cstring>

namespace {

bool bytesAlike(QRgb colour)
{
    return colour == (colour & 0xffu) * 0x01010101u;
}

} // namespace

Raster::Raster(QImage& image, InkMap* ink)
    : ink_(ink)
    , bits_(image.bits())
    , bytesPerLine_(image.bytesPerLine())
    , width_(image.width())
    , height_(image.height())
{
}

void Raster::fillBlock(Span rows, Span columns, QRgb colour)
{
    const Span r = clipped(rows, height_);
    const Span c = clipped(columns, width_);
    if (r.from >= r.to || c.from >= c.to)
        return;
    if (ink_)
        ink_->mark(r.from, r.to, c.from, c.to);
    const std::int64_t count = c.to - c.from;
    if (count == 2) {
        // A steep line of width 2: two pixels a row, one store each.
        for (std::int64_t row = r.from; row < r.to; ++row) {
            QRgb* p = pixel(c.from, row);
            p[0] = colour;
            p[1] = colour;
        }
        return;
    }
    if (bytesAlike(colour)) {
        // Usually the ground's white: a byte fill is the fastest the library has.
        const auto bytes = static_cast<std::size_t>(count) * sizeof(QRgb);
        for (std::int64_t row = r.from; row < r.to; ++row)
            std::memset(pixel(c.from, row), static_cast<int>(colour & 0xff), bytes);
        return;
    }
    for (std::int64_t row = r.from; row < r.to; ++row)
        std::fill_n(pixel(c.from, row), count, colour);
}
