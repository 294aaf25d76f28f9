#include "wave/DeflectionCache.h"

#include "wave/BitsOf.h"
#include "wave/ExtendedMath.h"
#include "wave/Traces.h"

#include <algorithm>

namespace wave {

namespace {

// Parameters compare by their bits: a divisor or phase that differs in any
// bit (even -0 against 0) makes the wave work out all its deflections anew.
bool sameBits(double a, double b) { return extended::bitsOf(a) == extended::bitsOf(b); }

template <typename Array>
void moveLeft(Array& values, std::size_t by)
{
    std::copy(values.begin() + static_cast<std::ptrdiff_t>(by), values.end(), values.begin());
}

template <typename Array>
void moveRight(Array& values, std::size_t by)
{
    std::copy_backward(values.begin(), values.end() - static_cast<std::ptrdiff_t>(by), values.end());
}

} // namespace

DeflectionCache::Deflections DeflectionCache::wave1(const WaveState& s)
{
    return update(one_, s.shift1, s.amp1, s.div1, s.phase1);
}

DeflectionCache::Deflections DeflectionCache::wave2(const WaveState& s)
{
    return update(two_, s.shift2, s.amp2, s.div2, s.phase2);
}

// The column that showed x + shift before shows it at x - travel now; the
// travel is taken modulo 2^32, as the offsets wrap.
DeflectionCache::Deflections DeflectionCache::update(Wave& wave, std::int32_t shift, std::int32_t amplitude,
                                                     double div, double phase)
{
    const bool same = wave.known && wave.amplitude == amplitude && sameBits(wave.div, div)
                      && sameBits(wave.phase, phase);
    const std::uint32_t forward = static_cast<std::uint32_t>(shift) - static_cast<std::uint32_t>(wave.shift);
    const std::uint32_t backward = static_cast<std::uint32_t>(wave.shift) - static_cast<std::uint32_t>(shift);
    std::size_t from = 0; // the new columns are [from, to)
    std::size_t to = samples;
    if (same && forward == 0) {
        from = samples;
    } else if (same && forward < samples) {
        moveLeft(wave.values, forward);
        moveLeft(wave.truncated, forward);
        from = samples - forward;
    } else if (same && backward < samples) {
        moveRight(wave.values, backward);
        moveRight(wave.truncated, backward);
        to = backward;
    }
    for (std::size_t x = from; x < to; ++x) {
        wave.values[x] = deflection(static_cast<std::int32_t>(x), shift, amplitude, div, phase);
        wave.truncated[x] = extended::truncate(wave.values[x]);
    }
    wave.known = true;
    wave.amplitude = amplitude;
    wave.div = div;
    wave.phase = phase;
    wave.shift = shift;
    return {wave.values, wave.truncated};
}

} // namespace wave
