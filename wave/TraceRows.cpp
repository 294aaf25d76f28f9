#include "TraceRows.h"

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

} // namespace wave
