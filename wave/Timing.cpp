/*
 * Derives the timing figures from divisors and speeds: each wave's rate in cycles per tick is
 * inverted for its period, and the difference of both rates gives the beat.
 */
#include "wave/Timing.h"

#include "wave/ExtendedMath.h"

#include <cstdint>

namespace wave {

namespace {

Period ofTicks(extended::Real ticks)
{
    return {static_cast<double>(ticks), static_cast<double>(ticks / ticksPerSecond)};
}

// Periods per tick: speed / (2 pi div).
extended::Real cyclesPerTick(double div, std::int32_t speed)
{
    return extended::Real(speed) / (extended::twoPi * extended::Real(div));
}

WaveTiming waveTiming(double div, std::int32_t speed)
{
    const extended::Real f = cyclesPerTick(div, speed);
    // Speed 0 makes f zero, so it is tested before 1 / f. With div 50 and speed 2, f is about
    // 0.00637 and the period about 157 ticks.
    return {speed == 0 ? std::nullopt : std::optional<Period>(ofTicks(1 / f)), static_cast<double>(f * ticksPerSecond),
            static_cast<double>(extended::twoPi * extended::Real(div))};
}

} // namespace

Timing timing(const WaveState& s)
{
    const extended::Real f1 = cyclesPerTick(s.div1, s.speed1);
    const extended::Real f2 = cyclesPerTick(s.div2, s.speed2);
    const extended::Real beat = extended::fabs(f1 - f2);
    // Equal rates would divide by zero below; rates of 0.03 and 0.02 beat every 100 ticks.
    const bool beats = s.speed1 != 0 && s.speed2 != 0 && beat > 0;
    return {waveTiming(s.div1, s.speed1), waveTiming(s.div2, s.speed2),
            beats ? std::optional<Period>(ofTicks(1 / beat)) : std::nullopt};
}

} // namespace wave
