/*
 * Keeps drawn states in a ring and turns them into rows only when series is called. Rows are
 * cached for one column; series catches up with the ticks added since its last call, or computes
 * them all again for another column.
 */
#include "wave/ProbeRecord.h"


#include <algorithm>

namespace wave {

void ProbeRecord::add(const WaveState& s)
{
    states_[next_] = s;
    next_ = (next_ + 1) % probeTicks;
    count_ = std::min<std::size_t>(count_ + 1, probeTicks);
    ++added_;
}

// The rows of the ring's places first ... first + count - 1, wrapping.
void ProbeRecord::fill(std::size_t first, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = (first + i) % probeTicks;
        rows_[place] = rowsAt(states_[place], *rowsColumn_);
    }
}

const ProbeSeries& ProbeRecord::series(std::int32_t x0)
{
    const std::size_t oldest = (next_ + probeTicks - count_) % probeTicks;
    // An empty rowsColumn_ differs from every x0, so the first call fills everything. The column
    // is set before fill, which reads it.
    if (rowsColumn_ != x0) {
        rowsColumn_ = x0;
        fill(oldest, count_);
    } else {
        // Capped at count_, since after more than probeTicks additions every place holds a new
        // state.
        const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(added_ - rowsAdded_, count_));
        fill((next_ + probeTicks - fresh) % probeTicks, fresh);
    }
    rowsAdded_ = added_;
    const std::size_t blank = probeTicks - count_;
    series_ = {};
    series_.recorded = static_cast<std::int32_t>(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        const RowsAt& rows = rows_[(oldest + i) % probeTicks];
        series_.one[blank + i] = rows.one;
        series_.two[blank + i] = rows.two;
        series_.result[blank + i] = rows.result;
    }
    return series_;
}

} // namespace wave
