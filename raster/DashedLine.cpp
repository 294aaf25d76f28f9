/*
 * Measures each line and draws it on the canvas or only moves there, so that the canvas's position
 * follows the path through gaps too.
 */
#include "raster/DashedLine.h"

#include "raster/Canvas.h"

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
    const double length = std::hypot(double(x) - position_.x(), double(y) - position_.y());
    const bool drawn = drawnAt(travelled_ + length / 2);
    travelled_ += length;
    position_ = {x, y};
    if (drawn)
        canvas_.lineTo(x, y);
    else
        canvas_.moveTo(x, y);
}

bool DashedLine::drawnAt(double distance) const
{
    // An empty pattern has period 0 and draws solid.
    if (!(period_ > 0))
        return true;
    double within = std::fmod(distance, period_);
    // Pattern 14, 6 at distance 37: within is 17, then 3, then -3 at index 1, a gap.
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        within -= pattern_[i];
        if (within < 0)
            return i % 2 == 0;
    }
    return true;
}
