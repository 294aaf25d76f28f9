/*
 * Turns control positions into fields of a WaveState, without range checks except on the merge
 * index. Each setter writes only its own fields, so their order does not matter.
 */
#include "wave/Parameters.h"

#include "wave/ExtendedMath.h"

namespace wave {

double radianDivisor(std::int32_t wavelength)
{
    const extended::Real quotient = extended::Real(wavelength) / extended::twoPi;
    // The 1 keeps the divisor from being 0 at wavelength 0; wavelength 100 gives 15.915 + 1 =
    // 16.915.
    return static_cast<double>(quotient + 1);
}

void params1(WaveState& s, std::int32_t amplitude, std::int32_t wavelength, std::int32_t phase)
{
    s.amp1 = amplitude;
    s.div1 = radianDivisor(wavelength);
    s.phase1 = phase / 8.0;
}

void params2(WaveState& s, std::int32_t amplitude, std::int32_t wavelength, std::int32_t phase)
{
    s.amp2 = amplitude;
    s.div2 = radianDivisor(wavelength);
    s.phase2 = phase / 8.0;
}

void merge(WaveState& s, std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(mergeModes.size()))
        return;
    const Baselines& b = mergeModes[static_cast<std::size_t>(index)];
    s.axis1 = b.axis1;
    s.axis2 = b.axis2;
    s.axisv = b.axisv;
}

void setSpeed1(WaveState& s, std::int32_t position) { s.speed1 = position; }

void setSpeed2(WaveState& s, std::int32_t position) { s.speed2 = position; }

} // namespace wave
