/*
 * Splits each line of a path into drawn and skipped pieces and passes them to the canvas. The
 * distance travelled carries the pattern across corners until moveTo() resets it. The pattern is
 * held by reference and summed once, so it must outlive this object unchanged.
 */
#include "DashedLine.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

DashedLine::DashedLine(Canvas& canvas, const std::vector<int>& pattern)
    : canvas_(canvas)
    , pattern_(pattern)
    , period_(std::accumulate(pattern.begin(), pattern.end(), 0.0))
{
}

void DashedLine::moveTo(int x, int y)
{
    travelled_ = 0;
    position_ = {x, y};
    canvas_.moveTo(x, y);
}

void DashedLine::lineTo(int x, int y)
{
    const QPoint from = position_;
    const QPoint to(x, y);
    const double length = std::hypot(double(x) - from.x(), double(y) - from.y());
    position_ = to;
    // A pattern without length gives a solid line.
    if (!(period_ > 0) || length == 0) {
        canvas_.lineTo(x, y);
        return;
    }
    for (double done = 0; done < length;) {
        const Piece piece = pieceAt(travelled_ + done);
        done = std::min(length, done + piece.left);
        const double share = done / length;
        // Each end is worked out from the line's start, so rounding errors do not add up.
        const QPoint end = done < length ? QPoint(static_cast<int>(std::lround(from.x() + share * (x - from.x()))),
                                                  static_cast<int>(std::lround(from.y() + share * (y - from.y()))))
                                         : to;
        if (piece.drawn)
            canvas_.lineTo(end.x(), end.y());
        else
            canvas_.moveTo(end.x(), end.y());
    }
    travelled_ += length;
}

// A distance that falls on the end of a piece belongs to the next piece, so
// every step along the path moves on.
DashedLine::Piece DashedLine::pieceAt(double distance) const
{
    // With the pattern 6, 4, a distance of 17 leaves 7: one pixel into the gap, with 3 to go.
    double within = std::fmod(distance, period_);
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        if (within < pattern_[i])
            return {i % 2 == 0, pattern_[i] - within};
        within -= pattern_[i];
    }
    // A positive length keeps the loop in lineTo() moving.
    return {true, period_};
}
