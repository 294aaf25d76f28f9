#pragma once

#include "wave/WaveState.h"

#include <array>
#include <cstdint>

namespace wave {

inline constexpr std::int32_t probeTicks = 500;

// The rows that traces 1, 2 and the resulting trace had at one column over
// the last ticks.
struct ProbeSeries {
    // Pixel rows as the frame draws them (row1, row2, rowv at the column),
    // oldest first; the last is the current state.
    std::array<std::int32_t, probeTicks> one;
    std::array<std::int32_t, probeTicks> two;
    std::array<std::int32_t, probeTicks> result;
    // How many of the newest points hold rows; a record of fewer ticks
    // leaves the points before them 0.
    std::int32_t recorded = probeTicks;
};

// The series that the present speeds and direction give, computed rather
// than recorded: the point j ticks back uses the offsets that j presses of
// "Rev" would give, whether running or not. The figures of wave::timing are
// the periods of this series.
ProbeSeries probe(const WaveState& s, std::int32_t direction, std::int32_t x0);

// The deflections at x0 as the probe window prints them, in tenths of a
// pixel row upwards: each wave's rounded to the nearest tenth, and the
// resulting wave's the sum of those two, so that the printed numbers add up.
// It lies within a tenth of the exact sum. The rows the frame draws are the
// deflections truncated; these are not.
struct ProbeReadout {
    std::int64_t one;
    std::int64_t two;
    std::int64_t result;
};
ProbeReadout probeReadout(const WaveState& s, std::int32_t x0);

} // namespace wave
