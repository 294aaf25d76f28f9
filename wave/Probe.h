#pragma once

#include "wave/WaveState.h"

#include <array>
#include <cstdint>

namespace wave {

// The rows that traces 1, 2 and the resulting trace had at one column over
// the last ticks, computed from the state rather than recorded: the point j
// ticks back uses the offsets that j presses of "Rev" would give, that is the
// current speeds and direction, whether running or not. So a step back
// shows the series one tick earlier, a stopped state a still series, and a
// new setting changes the whole series at once.

inline constexpr std::int32_t probeTicks = 500;

struct ProbeSeries {
    // Pixel rows as the frame draws them (row1, row2, rowv at the column),
    // oldest first; the last is the current state.
    std::array<std::int32_t, probeTicks> one;
    std::array<std::int32_t, probeTicks> two;
    std::array<std::int32_t, probeTicks> result;
};

ProbeSeries probe(const WaveState& s, std::int32_t direction, std::int32_t x0);

} // namespace wave
