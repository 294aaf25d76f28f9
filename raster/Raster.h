#pragma once

#include "raster/InkMap.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

// The pixels of a 32-bit bitmap, filled in rectangles and spans; whatever
// lies outside the bitmap is left out. With an ink map, every pixel filled is
// marked in it.
class Raster {
public:
    struct Span {
        std::int64_t from; // first pixel
        std::int64_t to;   // one past the last
    };

    explicit Raster(QImage& image, InkMap* ink = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }

    // The same pixels without the ink map: for a shape whose box has been
    // marked at once with markBlock, rather than span by span.
    Raster unmarked() const
    {
        Raster raster = *this;
        raster.ink_ = nullptr;
        return raster;
    }
    // Marks the pixels of `columns` in each row of `rows` in the ink map, if
    // there is one, as if they had been filled.
    void markBlock(Span rows, Span columns) const
    {
        const Span r = clipped(rows, height_);
        const Span c = clipped(columns, width_);
        if (ink_ && r.from < r.to && c.from < c.to)
            ink_->mark(r.from, r.to, c.from, c.to);
    }

    // The pixels of `columns` in each row of `rows`.
    void fillBlock(Span rows, Span columns, QRgb colour);

    void fillRow(std::int64_t row, Span columns, QRgb colour)
    {
        if (row < 0 || row >= height_)
            return;
        const Span c = clipped(columns, width_);
        if (c.from >= c.to)
            return;
        std::fill(pixel(c.from, row), pixel(c.to, row), colour);
        if (ink_)
            ink_->mark(row, row + 1, c.from, c.to);
    }

    void fillColumn(std::int64_t column, Span rows, QRgb colour)
    {
        if (column < 0 || column >= width_)
            return;
        const Span r = clipped(rows, height_);
        if (r.from >= r.to)
            return;
        uchar* line = bits_ + r.from * bytesPerLine_ + column * static_cast<std::int64_t>(sizeof(QRgb));
        for (std::int64_t row = r.from; row < r.to; ++row, line += bytesPerLine_)
            *reinterpret_cast<QRgb*>(line) = colour;
        if (ink_)
            ink_->mark(r.from, r.to, column, column + 1);
    }

private:
    static Span clipped(Span span, int size)
    {
        return {std::max<std::int64_t>(span.from, 0), std::min<std::int64_t>(span.to, size)};
    }

    QRgb* pixel(std::int64_t column, std::int64_t row) const
    {
        return reinterpret_cast<QRgb*>(bits_ + row * bytesPerLine_) + column;
    }

    InkMap* ink_;
    uchar* bits_;
    std::int64_t bytesPerLine_;
    int width_;
    int height_;
};
