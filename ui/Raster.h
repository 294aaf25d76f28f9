#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>

// The pixels of a 32-bit bitmap, filled in rectangles; whatever
// lies outside the bitmap is left out.
class Raster {
public:
    struct Span {
        std::int64_t from; // first pixel
        std::int64_t to;   // one past the last
    };

    explicit Raster(QImage& image);

    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels of `columns` in each row of `rows`.
    void fillBlock(Span rows, Span columns, QRgb colour);

private:
    static Span clipped(Span span, int size)
    {
        return {std::max<std::int64_t>(span.from, 0), std::min<std::int64_t>(span.to, size)};
    }

    QRgb* pixel(std::int64_t column, std::int64_t row) const
    {
        return reinterpret_cast<QRgb*>(bits_ + row * bytesPerLine_) + column;
    }

    uchar* bits_;
    std::int64_t bytesPerLine_;
    int width_;
    int height_;
};
