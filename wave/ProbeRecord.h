#pragma once

#include "wave/Probe.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace wave {

// What the picture showed over its last ticks, recorded as it ran: the state
// of each drawn frame, up to the last 500. The rows at a column come from the
// recorded states, so a stopped picture gives flat lines, a new setting
// shows from the tick at which it came, and a probe moved to another column
// shows what happened there. The rows of one column are kept, so a new tick
// costs one column's rows.
class ProbeRecord {
public:
    // The state of a frame just drawn.
    void add(const WaveState& s);
    // Ticks recorded, up to probeTicks.
    std::int32_t size() const { return static_cast<std::int32_t>(count_); }
    // The recorded rows at x0, oldest first; the newest size() points hold
    // them, the points before are 0.
    const ProbeSeries& series(std::int32_t x0);

private:
    void fill(std::size_t first, std::size_t count);

    std::array<WaveState, probeTicks> states_{}; // a ring, next_ the oldest once full
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::uint64_t added_ = 0;
    // The rows of one column, in the ring's order, up to the tick added_ was then.
    std::array<RowsAt, probeTicks> rows_{};
    std::optional<std::int32_t> rowsColumn_;
    std::uint64_t rowsAdded_ = 0;
    ProbeSeries series_{};
};

} // namespace wave
