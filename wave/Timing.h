#pragma once

#include "wave/WaveState.h"

#include <optional>

namespace wave {

// Figures of time and length that the settings give. A wave passes every
// column at the same rate, so they hold at any column x0. Time is counted in
// ticks and turned into seconds at the nominal 100 ticks per second.

inline constexpr double ticksPerSecond = 100;

struct Period {
    double ticks;
    double seconds; // ticks / 100
};

struct WaveTiming {
    std::optional<Period> period; // 2 pi div / speed; nothing while the wave stands (speed 0)
    double frequency;             // Hz: 100 speed / (2 pi div); 0 while the wave stands
    double wavelength;            // the true wavelength, 2 pi div pixel columns
};

struct Timing {
    WaveTiming wave1;
    WaveTiming wave2;
    // The beat period 1 / |f1 - f2| that the sum shows at a column; nothing
    // while a wave stands or the two frequencies are equal.
    std::optional<Period> beat;
};

Timing timing(const WaveState& s);

} // namespace wave
