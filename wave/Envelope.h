#pragma once

#include "wave/ExtendedReal.h"
#include "wave/WaveState.h"

#include <cstdint>

namespace wave {

// The envelope of the resulting trace at this moment. At column x the sum
// A1 sin a1 + A2 sin a2 is the vertical part of the sum of two pointers of
// lengths A1 and A2 at the angles a1 and a2; its length
//     E(x) = sqrt(A1^2 + A2^2 + 2 A1 A2 cos(a1(x) - a2(x)))
// bounds the sum, and the sum reaches it where the pointer stands upright.

// Rows of a band around a baseline, in the sense of the traces: rows grow
// downwards and a deflection is truncated toward zero, so a trace whose
// deflection lies within the band's amplitude lies within [upper, lower].
struct EnvelopeRows {
    std::int32_t upper; // axis - trunc(amplitude)
    std::int32_t lower; // axis + trunc(amplitude)
};

EnvelopeRows bandRows(std::int32_t axis, extended::Real amplitude);

// E(x) in pixel rows, from the arguments exactly as the rows use them.
extended::Real envelope(const WaveState& s, std::int32_t x);

// The band of E(x) around axisv: rowv(s, x) lies within it, give or take a
// row where the sum meets the envelope to the last bits.
EnvelopeRows envelopeRows(const WaveState& s, std::int32_t x);

} // namespace wave
