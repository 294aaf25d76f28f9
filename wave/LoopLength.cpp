/*
 * Finds the loop by trial. The rows at the start are kept, a copy of the state is stepped forward
 * with Fw, and after each step the shown traces' rows are compared with those kept. The search
 * ends at the first exact match or at maxTicks, and the caller's state stays as it was.
 */
#include "wave/LoopLength.h"

#include "wave/DrawingArea.h"
#include "wave/Motion.h"
#include "wave/Traces.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace wave {

namespace {

std::vector<RowsAt> rowsOf(const WaveState& s)
{
    std::vector<RowsAt> rows;
    rows.reserve(lastSample + 1);
    for (std::int32_t x = 0; x <= lastSample; ++x)
        rows.push_back(rowsAt(s, x));
    return rows;
}

// Counting stops once the sum reaches enough, so a result of enough or more is only a lower bound.
// With no trace shown it is 0.
std::int64_t mismatchOf(const std::vector<RowsAt>& first, const WaveState& s, const std::array<bool, 3>& shown,
                        std::int64_t enough)
{
    std::int64_t missed = 0;
    for (std::int32_t x = 0; x <= lastSample && missed < enough; ++x) {
        const RowsAt now = rowsAt(s, x);
        const RowsAt& then = first[static_cast<std::size_t>(x)];
        if (shown[0])
            missed += std::abs(static_cast<std::int64_t>(now.one) - then.one);
        if (shown[1])
            missed += std::abs(static_cast<std::int64_t>(now.two) - then.two);
        if (shown[2])
            missed += std::abs(static_cast<std::int64_t>(now.result) - then.result);
    }
    return missed;
}

} // namespace

Loop loopLength(const WaveState& s, std::int32_t direction, const std::array<bool, 3>& shown, std::int32_t maxTicks,
                std::int32_t step)
{
    if (s.running == 0 || (s.speed1 == 0 && s.speed2 == 0) || step <= 0 || maxTicks < step)
        return {};
    const std::vector<RowsAt> first = rowsOf(s);
    WaveState moved = s;
    Loop best{step, -1};
    for (std::int32_t ticks = step; ticks <= maxTicks; ticks += step) {
        for (std::int32_t i = 0; i < step; ++i)
            Fw(moved, direction);
        // A candidate that already misses by more than the best is not
        // counted to its end.
        const std::int64_t enough = best.mismatch < 0 ? INT64_MAX : best.mismatch;
        const std::int64_t missed = mismatchOf(first, moved, shown, enough);
        // Strictly less, so that of equal misses the shortest stretch stays; a count cut off at
        // the best cannot replace it either.
        if (best.mismatch < 0 || missed < best.mismatch)
            best = {ticks, missed};
        if (missed == 0)
            break;
    }
    return best;
}

} // namespace wave
