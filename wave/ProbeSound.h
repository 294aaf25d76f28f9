#pragma once

#include "wave/Timing.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"

#include <array>
#include <cstdint>

namespace wave {

// What the probe sounds like: the deflection y(t) = A1 sin a1(t) + A2 sin a2(t)
// at the probe's column, moved up into the range of hearing with its envelope
// kept. Wave i passes the column at nu_i = speed_i 100 / (2 pi div_i) Hz;
// written with a positive frequency its deflection is A_i sin(2 pi nu_i t +
// theta_i), where theta_i is its argument a_i while the argument grows and
// pi - a_i while it falls. The sound is
//     s(t) = A1 cos(2 pi (F + nu1) t + theta1) + A2 cos(2 pi (F + nu2) t + theta2),
// two tones a carrier F above the waves' own frequencies, whose loudness at
// every moment is |A1 e^(i theta1) + A2 e^(i theta2)|, the envelope of y(t).
// A wave that does not move, or any wave while the motion is stopped, adds
// nothing.

inline constexpr std::int32_t soundRate = 48000; // samples per second
// One tick of the window's timer.
inline constexpr std::int32_t samplesPerTick = soundRate / 1000 * tickMilliseconds;
static_assert(soundRate % 1000 == 0, "a tick holds a whole number of samples");

// Carrier frequencies in Hz that the user chooses from.
inline constexpr std::array<std::int32_t, 5> carriers{220, 330, 440, 660, 880};
inline constexpr std::int32_t defaultCarrier = 440;

// One wave's tone: A cos(2 pi (F + frequency) t + theta) at the tick's moment.
struct Tone {
    double amplitude = 0; // pixel rows; 0 for a silent tone
    double theta = 0;     // radians, in [0, 2 pi)
    double frequency = 0; // Hz, the wave's own frequency nu, not below 0

    friend bool operator==(const Tone&, const Tone&) = default;
};

// The sound of one tick.
struct SoundTick {
    std::array<Tone, 2> tones;
    std::int32_t carrier = defaultCarrier;
};

// The tones that the state gives at column x0 under this direction index,
// of the heard trace: one wave's tone alone, or both for the resulting trace.
SoundTick probeSound(const WaveState& s, std::int32_t direction, std::int32_t x0, Trace heard,
                     std::int32_t carrier = defaultCarrier);

// |A1 e^(i theta1) + A2 e^(i theta2)|: the loudness of a tick in pixel rows.
double loudness(const SoundTick& tick);

} // namespace wave
