/*
 * Fills rectangles straight in an image's memory: the constructor takes its address, stride and
 * size once, and fillBlock clips before it writes.
 */
#include "Raster.h"

// bits() detaches a shared image, so the image must outlive the raster and keep this buffer.
Raster::Raster(QImage& image)
    : bits_(image.bits())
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
    for (std::int64_t row = r.from; row < r.to; ++row)
        std::fill_n(pixel(c.from, row), count, colour);
}
