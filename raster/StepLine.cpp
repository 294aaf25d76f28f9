#include "raster/StepLine.h"

#include <algorithm>

namespace {

__extension__ using int128 = __int128;

std::int64_t magnitude(std::int64_t value)
{
    return value < 0 ? -value : value;
}

int direction(std::int64_t value)
{
    return value < 0 ? -1 : 1;
}

// a·b/c rounded up, for a, b >= 0 and c > 0; in 64 bits where the product
// fits, which is nearly always.
std::int64_t quotientUp(std::int64_t a, std::int64_t b, std::int64_t c)
{
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product / c + (product % c != 0 ? 1 : 0);
    return static_cast<std::int64_t>((int128{a} * b + c - 1) / c);
}

// The first steps of the offsets that follow, one after the other: offset j+1
// starts at ceil((2j + 1)·length / (2·rise)). The quotient is carried from one
// offset to the next with its remainder, without a division per offset.
class RunStarts {
public:
    RunStarts(std::int64_t offset, std::int64_t length, std::int64_t rise)
        : divisor_(2 * rise)
        , wholeStep_(2 * length / divisor_)
        , partStep_(2 * length % divisor_)
        , next_(quotientUp(2 * offset + 1, length, divisor_))
        , shortfall_(static_cast<std::int64_t>(int128{next_} * divisor_ - int128{2 * offset + 1} * length))
    {
    }

    // Where the offset after the current one starts; then moves on by one.
    std::int64_t take()
    {
        const std::int64_t start = next_;
        next_ += wholeStep_;
        if (partStep_ <= shortfall_) {
            shortfall_ -= partStep_;
        } else {
            ++next_;
            shortfall_ += divisor_ - partStep_;
        }
        return start;
    }

private:
    std::int64_t divisor_;
    std::int64_t wholeStep_;
    std::int64_t partStep_;
    std::int64_t next_;
    std::int64_t shortfall_; // next_·divisor minus the numerator
};

} // namespace

StepLine::StepLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int thickness)
    : thickness_(thickness)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    xMajor_ = magnitude(dx) >= magnitude(dy);
    major0_ = xMajor_ ? x0 : y0;
    majorStep_ = direction(xMajor_ ? dx : dy);
    length_ = magnitude(xMajor_ ? dx : dy);
    minor0_ = xMajor_ ? y0 : x0;
    minorStep_ = direction(xMajor_ ? dy : dx);
    rise_ = magnitude(xMajor_ ? dy : dx);
}

inline void StepLine::fillRun(Raster& raster, const Run& run, QRgb colour) const
{
    const Raster::Span along = majorStep_ > 0 ? Raster::Span{major0_ + run.from, major0_ + run.to}
                                              : Raster::Span{major0_ - run.to + 1, major0_ - run.from + 1};
    const std::int64_t minor = minor0_ + minorStep_ * run.offset;
    const Raster::Span across{minor, minor + thickness_};
    if (xMajor_)
        raster.fillBlock(across, along, colour);
    else
        raster.fillBlock(along, across, colour);
}

// Only the steps whose major coordinate lies inside the bitmap are taken, so
// that a line reaching far outside costs no more than its visible part.
void StepLine::draw(Raster& raster, QRgb colour) const
{
    if (length_ == 0)
        return;
    const std::int64_t size = xMajor_ ? raster.width() : raster.height();
    const std::int64_t first = majorStep_ > 0 ? -major0_ : major0_ - size + 1;
    const std::int64_t last = majorStep_ > 0 ? size - 1 - major0_ : major0_;
    const std::int64_t begin = std::max<std::int64_t>(first, 0);
    const std::int64_t end = std::min<std::int64_t>(last + 1, length_);
    if (begin >= end)
        return;
    if (rise_ == 0) {
        fillRun(raster, {begin, end, 0}, colour);
        return;
    }
    // m(begin), 0 unless the line starts outside.
    std::int64_t offset
        = begin == 0 ? 0 : static_cast<std::int64_t>((int128{2} * begin * rise_ + length_) / (2 * length_));
    RunStarts starts(offset, length_, rise_);
    for (std::int64_t step = begin; step < end; ++offset) {
        const std::int64_t next = std::min(starts.take(), end);
        fillRun(raster, {step, next, offset}, colour);
        step = next;
    }
}
