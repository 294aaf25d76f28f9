/*
 * Takes the angle between the two waves at a column, turns it into the length of their summed
 * pointers, and lays that length both ways from the axis.
 */
#include "wave/Envelope.h"

#include "wave/ExtendedMath.h"
#include "wave/Traces.h"

#include <algorithm>
#include <cmath>

namespace wave {

EnvelopeRows bandRows(std::int32_t axis, long double amplitude)
{
    const std::int32_t d = extended::truncate(amplitude);
    // Axis 411 with amplitude 30.9 gives rows 381 and 441.
    return {extended::wrapSub(axis, d), extended::wrapAdd(axis, d)};
}

long double envelope(const WaveState& s, std::int32_t x)
{
    // Widened before squaring: in 32-bit integers an amplitude of 50000 would overflow.
    const long double a1 = s.amp1;
    const long double a2 = s.amp2;
    const long double c = extended::cos(argument1(s, x) - argument2(s, x));
    // Rounding may leave a hair below zero where the two cancel.
    return std::sqrt(std::max(0.0L, a1 * a1 + a2 * a2 + 2 * a1 * a2 * c));
}

EnvelopeRows envelopeRows(const WaveState& s, std::int32_t x) { return bandRows(s.axisv, envelope(s, x)); }

} // namespace wave
