#pragma once

#include "wave/DrawingArea.h"
#include "wave/ExtendedReal.h"
#include "wave/WaveState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wave {

// The deflections of waves 1 and 2 at the samples x = 0 ... lastSample, kept
// from one frame to the next. A deflection depends only on x + shift (as it
// wraps) and on the wave's amplitude, divisor and phase, so a wave that has
// travelled by fewer columns than there are samples keeps the deflections of
// all columns that stay in view and works out only the ones that come in.
// The values are those that the trace routines compute, bit for bit, each
// with its truncation toward zero, which the wave's own trace subtracts from
// its axis.
class DeflectionCache {
public:
    static constexpr std::size_t samples = lastSample + 1;
    struct Deflections {
        std::span<const extended::Real, samples> values;
        std::span<const std::int32_t, samples> truncated;
    };

    Deflections wave1(const WaveState& s);
    Deflections wave2(const WaveState& s);

private:
    struct Wave {
        bool known = false;
        std::int32_t amplitude = 0;
        double div = 0;
        double phase = 0;
        std::int32_t shift = 0;
        std::array<extended::Real, samples> values{};
        std::array<std::int32_t, samples> truncated{};
    };
    static Deflections update(Wave& wave, std::int32_t shift, std::int32_t amplitude, double div, double phase);

    Wave one_;
    Wave two_;
};

} // namespace wave
