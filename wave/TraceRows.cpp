/*
 * Fills the rows of the three traces on construction. One constructor evaluates both waves column
 * by column through rowsAt; the other subtracts cached deflections from the axes, and under
 * reflection falls back to the first.
 */
#include "wave/TraceRows.h"

#include "wave/ExtendedMath.h"
#include "wave/Reflection.h"

namespace wave {

TraceRows::TraceRows(const WaveState& s)
{
    auto& one = rows_[static_cast<std::size_t>(Trace::One)];
    auto& two = rows_[static_cast<std::size_t>(Trace::Two)];
    auto& result = rows_[static_cast<std::size_t>(Trace::Result)];
    for (std::int32_t x = 0; x <= lastSample; ++x) {
        const RowsAt rows = rowsAt(s, x);
        const auto i = static_cast<std::size_t>(x);
        one[i] = rows.one;
        two[i] = rows.two;
        result[i] = rows.result;
    }
}

TraceRows::TraceRows(const WaveState& s, DeflectionCache& cache)
{
    // The cache keeps waves that depend only on x + shift; a reflected wave
    // does not.
    if (reflects(s)) {
        *this = TraceRows(s);
        return;
    }
    const DeflectionCache::Deflections p1 = cache.wave1(s);
    const DeflectionCache::Deflections p2 = cache.wave2(s);
    auto& one = rows_[static_cast<std::size_t>(Trace::One)];
    auto& two = rows_[static_cast<std::size_t>(Trace::Two)];
    auto& result = rows_[static_cast<std::size_t>(Trace::Result)];
    for (std::size_t i = 0; i < samples; ++i) {
        one[i] = extended::wrapSub(s.axis1, p1.truncated[i]);
        two[i] = extended::wrapSub(s.axis2, p2.truncated[i]);
        // Adds the values before truncation, as rowsAt does: 1.6 and 1.6 lift the result by 3
        // rows, where the truncated parts would give 2.
        result[i] = rowOf(s.axisv, p1.values[i] + p2.values[i]);
    }
}

} // namespace wave
