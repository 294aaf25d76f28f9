#pragma once

#include "wave/DrawingArea.h"
#include "wave/WaveState.h"

#include <cstdint>

namespace wave {

// Reflection at an end, the kinds of WaveState::reflection. While one is on,
// wave 1 is the incident wave: it travels to the right, its deflection at
// column x the one it has without reflection with its offset taken the
// other way, A1 sin((x - shift1) / div1 + phase1), so that the same growing
// offset moves it towards the end. Wave 2 is its reflection at the end's
// column L: at every column x up to L
//     y2(x) = -y1(2L - x) at a fixed end (a node at L),
//     y2(x) = +y1(2L - x) at a free end (an antinode at L),
// with y1 continued past L as if the string went on. Past L, where nothing
// is drawn, every wave keeps its deflection at L, so that no trace turns
// there. The resulting wave is their sum, as always, so that at a fixed
// end its deflection at L is exactly 0 and at a free end exactly twice
// wave 1's there.
//
// From rest (fromRest = 1), the incident wave has come in from the left edge
// since its offset was restShift1: its front stands at column
// shift1 - restShift1 (it moved that far to the right), and it deflects only
// up to the front. Its reflection therefore appears once the front passes L.
inline constexpr std::int32_t noReflection = 0;
inline constexpr std::int32_t fixedEnd = 1;
inline constexpr std::int32_t freeEnd = 2;

// The columns the end may stand at, both included; at first the right edge.
inline constexpr std::int32_t firstEndColumn = 1;
inline constexpr std::int32_t lastEndColumn = areaWidth - 1;
inline constexpr std::int32_t startEndColumn = lastEndColumn;

inline bool reflects(const WaveState& s) { return s.reflection != noReflection; }

// Wave 2's amplitude as the traces use it: wave 1's under reflection.
inline std::int32_t amplitude2(const WaveState& s) { return reflects(s) ? s.amp1 : s.amp2; }

// The column of the incident wave's front, or a value below 0 where it has
// not come in yet; meaningful with fromRest.
std::int32_t frontColumn(const WaveState& s);
// Whether the incident wave deflects column x (always, unless from rest and
// its front has not come that far), and the column 2L - x that the
// reflection at x comes from.
bool incidentArrived(const WaveState& s, std::int32_t x);
std::int32_t mirroredColumn(const WaveState& s, std::int32_t x);

} // namespace wave
