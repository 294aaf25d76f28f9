#pragma once

#include "wave/DeflectionCache.h"
#include "wave/DrawingArea.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wave {

// The rows of all three traces at the samples x = 0 ... 993, worked out
// together from one sine per wave and column: the same rows that row1, row2
// and rowv give, for half the sines or less. A frame that runs a trace
// routine twice draws both runs from them.
class TraceRows {
public:
    static constexpr std::size_t samples = lastSample + 1;

    // Works out the rows of the state's parameters and offsets.
    explicit TraceRows(const WaveState& s);
    // The same rows from deflections kept from the frame before.
    TraceRows(const WaveState& s, DeflectionCache& cache);
    std::span<const std::int32_t, samples> of(Trace trace) const
    {
        return rows_[static_cast<std::size_t>(trace)];
    }

private:
    std::array<std::array<std::int32_t, samples>, 3> rows_; // all filled by the constructor
};

} // namespace wave
