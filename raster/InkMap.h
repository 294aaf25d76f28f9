#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a bitmap may hold anything but its ground colour, kept in tiles of
// 8 × 8 pixels: every pixel written since the map was last taken lies in a
// marked tile. Clearing only the marked tiles then clears the whole bitmap.
class InkMap {
public:
    InkMap() = default;
    InkMap(int width, int height);

    // Marks the pixels of the columns [left, right) in the rows [top, bottom);
    // the rectangle lies within the bitmap and is not empty.
    void mark(std::int64_t top, std::int64_t bottom, std::int64_t left, std::int64_t right)
    {
        const auto lastRow = static_cast<std::size_t>((bottom - 1) >> shift);
        const auto firstColumn = static_cast<std::size_t>(left >> shift);
        const auto lastColumn = static_cast<std::size_t>((right - 1) >> shift);
        unsigned char* tiles = tiles_.data() + firstColumn;
        const std::size_t width = lastColumn - firstColumn + 1;
        for (auto row = static_cast<std::size_t>(top >> shift); row <= lastRow; ++row) {
            unsigned char* marks = tiles + row * columns_;
            // Most marks are a tile or two wide: stores, not a call.
            marks[0] = 1;
            marks[width - 1] = 1;
            if (width > 2)
                std::fill(marks + 1, marks + width - 1, 1);
        }
        empty_ = false;
    }

    bool empty() const { return empty_; }
    void clear();

    // Hands each run of marked tiles within one row of tiles to
    // fill(top, bottom, left, right), cut to the bitmap, and unmarks them all.
    template <typename Fill>
    void take(Fill&& fill);

private:
    static constexpr int shift = 3;

    int width_ = 0;
    int height_ = 0;
    std::size_t columns_ = 0;
    std::vector<unsigned char> tiles_;
    bool empty_ = true;
};

template <typename Fill>
void InkMap::take(Fill&& fill)
{
    if (empty_)
        return;
    const std::size_t rows = tiles_.size() / std::max<std::size_t>(columns_, 1);
    for (std::size_t row = 0; row < rows; ++row) {
        unsigned char* tiles = tiles_.data() + row * columns_;
        const std::int64_t top = static_cast<std::int64_t>(row) << shift;
        const std::int64_t bottom = std::min<std::int64_t>(top + (1 << shift), height_);
        std::size_t column = 0;
        while (column < columns_) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns_ && tiles[column])
                tiles[column++] = 0;
            const std::int64_t left = static_cast<std::int64_t>(first) << shift;
            const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(column) << shift, width_);
            fill(top, bottom, left, right);
        }
    }
    empty_ = true;
}
