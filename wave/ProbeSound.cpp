#include "wave/ProbeSound.h"

#include "wave/ExtendedMath.h"
#include "wave/Motion.h"
#include "wave/Reflection.h"
#include "wave/Timing.h"
#include "wave/Traces.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace wave {

namespace {

// theta in [0, 2 pi), reduced in extended precision from an argument that
// may be as large as 2^31 / div.
double reduced(extended::Real angle)
{
    extended::Real r = extended::fmod(angle, extended::twoPi);
    if (r < 0)
        r += extended::twoPi;
    return static_cast<double>(r);
}

// travel: how the offset moves per running tick (speed, or minus speed for
// wave 2 against wave 1). The argument (x + shift) / div grows with a
// growing offset.
Tone toneOf(std::int32_t amplitude, extended::Real argument, double frequency, std::int32_t travel, bool running)
{
    if (!running || travel == 0 || amplitude == 0)
        return {};
    const extended::Real theta = travel > 0 ? argument : extended::pi - argument;
    return {static_cast<double>(amplitude), reduced(theta), std::fabs(frequency)};
}

} // namespace

SoundTick probeSound(const WaveState& s, std::int32_t direction, std::int32_t x0, Trace heard, std::int32_t carrier)
{
    const Timing t = timing(s);
    const bool running = s.running != 0;
    // Under reflection both waves' arguments fall as wave 1's offset grows.
    const std::int32_t travel1 = reflects(s) ? -s.speed1 : s.speed1;
    const std::int32_t travel2 = reflects(s) ? -s.speed1 : direction == sameDirection ? s.speed2 : -s.speed2;
    if (reflects(s))
        x0 = std::min(x0, s.endColumn);
    // From rest a wave is heard at the probe once its front has come there:
    // the incident wave at x0, its reflection from 2L - x0.
    const bool oneThere = !reflects(s) || incidentArrived(s, x0);
    const bool twoThere = !reflects(s) || incidentArrived(s, mirroredColumn(s, x0));
    SoundTick tick;
    tick.carrier = carrier;
    if (heard != Trace::Two && oneThere)
        tick.tones[0] = toneOf(s.amp1, argument1(s, x0), t.wave1.frequency, travel1, running);
    if (heard != Trace::One && twoThere)
        tick.tones[1] = toneOf(amplitude2(s), argument2(s, x0), reflects(s) ? t.wave1.frequency : t.wave2.frequency,
                               travel2, running);
    return tick;
}

double loudness(const SoundTick& tick)
{
    std::complex<double> sum;
    for (const Tone& tone : tick.tones)
        sum += std::polar(tone.amplitude, tone.theta);
    return std::abs(sum);
}

} // namespace wave
