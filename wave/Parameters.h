#pragma once

#include "wave/WaveState.h"

#include <array>
#include <cstdint>

namespace wave {

struct Baselines {
    std::int32_t axis1, axis2, axisv;
};

// The baselines of each merge mode: own baselines; waves 1 and 2 together
// above the sum; all three on the middle row.
inline constexpr std::array<Baselines, 3> mergeModes{{
    {67, 201, 411},
    {90, 90, 365},
    {272, 272, 272},
}};

// Turn the positions of the window's controls into wave parameters.

// amp1 := amplitude, div1 := wavelength / 2pi + 1, phase1 := phase / 8.
void params1(WaveState& s, std::int32_t amplitude, std::int32_t wavelength, std::int32_t phase);
void params2(WaveState& s, std::int32_t amplitude, std::int32_t wavelength, std::int32_t phase);

// The baselines of the merge mode with this index; other indices change nothing.
void merge(WaveState& s, std::int32_t index);

void setSpeed1(WaveState& s, std::int32_t position);
void setSpeed2(WaveState& s, std::int32_t position);

// The divisor of a wavelength setting, rounded once to a double.
double radianDivisor(std::int32_t wavelength);

} // namespace wave
