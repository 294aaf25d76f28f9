/*
 * Examines a captured picture of the drawing area by exact colour, row by row. movedLeft() does
 * the comparing: sameBand() is a move of zero, and travelLeft() tries growing moves. Rows are read
 * directly as QRgb, so the image must hold 32-bit pixels.
 */
#include "x11driver/AreaShot.h"

#include <algorithm>

namespace {

// Columns left out at each edge when bands are compared moved: the first and
// the last segment of a trace are cut by the edge of the area.
constexpr int edgeMargin = 3;

} // namespace

AreaShot::AreaShot(QImage image)
    : image_(std::move(image))
{
}

bool AreaShot::rowIs(int row, QRgb colour) const
{
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
    return std::all_of(line, line + image_.width(), [colour](QRgb pixel) { return pixel == colour; });
}

// The band's top row is counted, its bottom row is not.
int AreaShot::count(QRgb colour, screen::Band band) const
{
    int found = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        found += static_cast<int>(std::count(line, line + image_.width(), colour));
    }
    return found;
}

bool AreaShot::sameBand(const AreaShot& other, screen::Band band) const
{
    return movedLeft(other, band, 0);
}

bool AreaShot::movedLeft(const AreaShot& later, screen::Band band, int columns) const
{
    const int first = edgeMargin;
    // With a width of 100 and a move of 4, last is 93: columns 3 to 92 of the later shot are
    // compared with 7 to 96 of this one.
    const int last = image_.width() - edgeMargin - columns;
    // Unequal sizes, or a move that leaves no columns to compare, count as no match.
    if (later.image_.size() != image_.size() || last <= first)
        return false;
    for (int y = band.top; y < band.bottom; ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(later.image_.constScanLine(y));
        if (!std::equal(after + first, after + last, before + first + columns))
            return false;
    }
    return true;
}

std::optional<int> AreaShot::travelLeft(const AreaShot& later, screen::Band band, int maxColumns) const
{
    // Starts at 1, so no travel is never reported as 0; a band of one colour gives 1.
    for (int columns = 1; columns <= maxColumns; ++columns) {
        if (movedLeft(later, band, columns))
            return columns;
    }
    return std::nullopt;
}

bool AreaShot::showsFrame() const
{
    if (image_.isNull())
        return false;
    const bool axes = rowIs(screen::axis1, screen::black) && rowIs(screen::axis2, screen::black)
                      && rowIs(screen::axisv, screen::black);
    return axes && count(screen::blue, screen::wave1Band) > 0 && count(screen::green, screen::wave2Band) > 0
           && count(screen::red, screen::resultBand) > 0;
}
