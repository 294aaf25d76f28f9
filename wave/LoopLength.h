#pragma once

#include "wave/WaveState.h"

#include <array>
#include <cstdint>

namespace wave {

// How long the motion runs before the picture comes back to where it
// started, for an animation that loops without a jump.
struct Loop {
    std::int32_t ticks = 0;  // 0: the picture stands still
    std::int64_t mismatch = 0; // the rows by which the picture after `ticks` misses the first
};

// The shortest stretch of whole steps (step ticks each, at most maxTicks)
// after which the shown traces' rows are all back where they were; where no
// stretch brings them back exactly, the one that misses by the fewest rows
// (summed over the columns), the shortest of those. A state that does not
// run, or whose waves both stand, loops in 0 ticks.
Loop loopLength(const WaveState& s, std::int32_t direction, const std::array<bool, 3>& shown, std::int32_t maxTicks,
                std::int32_t step);

} // namespace wave
