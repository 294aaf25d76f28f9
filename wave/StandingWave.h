#pragma once

#include "wave/Envelope.h"
#include "wave/ExtendedReal.h"
#include "wave/WaveState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wave {

// Waves that travel towards each other (direction index other than 1: the
// offset of wave 1 grows, that of wave 2 shrinks) at equal speeds with equal
// divisors keep the sum of their arguments
//     S(x) = a1(x) + a2(x) = (2x + shift1 + shift2) / div + phase1 + phase2
// the same at every tick, since shift1 + shift2 stays put, while the
// difference D = a1 - a2 grows by 2 speed / div per tick at every column.
// From A1 sin a1 + A2 sin a2 = (A1 + A2) sin(S/2) cos(D/2) + (A1 - A2) cos(S/2) sin(D/2)
// the sum at column x swings, over time, within
//     Es(x) = sqrt((A1 + A2)^2 sin^2(S/2) + (A1 - A2)^2 cos^2(S/2)),
// least, |A1 - A2|, at the nodes S = 2k pi and most, A1 + A2, at the
// antinodes S = (2k + 1) pi; neighbouring nodes lie pi div columns apart.
// S stays put until an offset wraps past the 32-bit limit.

struct StandingWave {
    std::vector<std::int32_t> nodes;     // columns 0 ... 992 nearest to the nodes, left to right
    std::vector<std::int32_t> antinodes; // the same for the antinodes
    double nodeDistance;                 // pixel columns between neighbouring nodes, pi div
};

// The standing wave that the state forms under this direction index, or
// nothing: it needs waves travelling towards each other, equal divisors,
// equal speeds above zero and both amplitudes above zero. Whether the waves
// are running does not matter. Keep the result in a variable before looping
// over its columns: a loop over standingWave(...)->nodes outlives it.
std::optional<StandingWave> standingWave(const WaveState& s, std::int32_t direction);

// Es(x) in pixel rows and its band around axisv; meaningful while
// standingWave gives a value.
extended::Real standingEnvelope(const WaveState& s, std::int32_t x);
EnvelopeRows standingEnvelopeRows(const WaveState& s, std::int32_t x);

} // namespace wave
