/*
 * Combines the two waves' amplitudes and the angle between them at a column into one length, then
 * turns it into rows around an axis.
 */
#include "wave/Envelope.h"

#include "wave/ExtendedMath.h"
#include "wave/Reflection.h"
#include "wave/Traces.h"

#include <algorithm>

namespace wave {

EnvelopeRows bandRows(std::int32_t axis, extended::Real amplitude)
{
    // Amplitude 30.7 around axis 200 gives rows 170 and 230.
    const std::int32_t d = extended::truncate(amplitude);
    return {extended::wrapSub(axis, d), extended::wrapAdd(axis, d)};
}

extended::Real envelope(const WaveState& s, std::int32_t x)
{
    // Columns past endColumn take its value: with endColumn 400, x = 700 yields E(400).
    if (reflects(s))
        x = std::min(x, s.endColumn);
    const extended::Real a1 = s.amp1;
    const extended::Real a2 = amplitude2(s);
    const extended::Real c = extended::cos(argument1(s, x) - argument2(s, x));
    // Rounding may leave a hair below zero where the two cancel.
    return extended::sqrt(std::max(extended::Real(0), a1 * a1 + a2 * a2 + 2 * a1 * a2 * c));
}

EnvelopeRows envelopeRows(const WaveState& s, std::int32_t x) { return bandRows(s.axisv, envelope(s, x)); }

} // namespace wave
