#pragma once

#include "wave/WaveState.h"

#include <cstdint>
#include <optional>

namespace wave {

// Figures of time and length that the settings give. A wave passes every
// column at the same rate, so they hold at any column x0. Time is counted in
// ticks and turned into seconds at the nominal rate of the window's timer.

// The window's timer moves the waves one tick every 10 ms.
inline constexpr std::int32_t tickMilliseconds = 10;
inline constexpr double ticksPerSecond = 1000.0 / tickMilliseconds;

struct Period {
    double ticks;
    double seconds; // ticks / ticksPerSecond
};

struct WaveTiming {
    std::optional<Period> period; // 2 pi div / speed; nothing while the wave stands (speed 0)
    double frequency;             // Hz: ticksPerSecond speed / (2 pi div); 0 while the wave stands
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
