#pragma once

#include "wave/WaveState.h"

#include <cstdint>

namespace wave {

// The travel rules. direction is the selected item of the direction group:
// 1 moves both waves the same way, every other value moves them towards each
// other. A growing offset moves a wave to the left on screen.

// The items of the direction group.
inline constexpr std::int32_t towardsEachOther = 0;
inline constexpr std::int32_t sameDirection = 1;

// One timer tick: each offset advances by its speed times running.
void tick(WaveState& s, std::int32_t direction);
// One step forward, as a running tick, whether running or not.
void Fw(WaveState& s, std::int32_t direction);
// One step back: undoes Fw exactly, also across the 32-bit limit.
void Rev(WaveState& s, std::int32_t direction);

} // namespace wave
