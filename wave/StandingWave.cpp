#include "wave/StandingWave.h"

#include "wave/ExtendedMath.h"
#include "wave/Reflection.h"
#include "wave/Motion.h"
#include "wave/Traces.h"

#include <algorithm>


namespace wave {

namespace {

constexpr std::int32_t columns = 993;
extended::Real argumentSum(const WaveState& s, std::int32_t x) { return argument1(s, x) + argument2(s, x); }
// Under reflection the arguments' difference stands still and grows with x.
extended::Real argumentDifference(const WaveState& s, std::int32_t x) { return argument1(s, x) - argument2(s, x); }
using Angle = extended::Real (*)(const WaveState&, std::int32_t);

// The columns nearest to where S(x) passes offset + 2k pi. S grows by
// 2 / div < 2 pi per column, so each pair of neighbouring columns holds at
// most one such place. Where x + shift wraps, S drops by 2^32 / div and the
// pair holds none.
std::vector<std::int32_t> columnsWherePasses(const WaveState& s, Angle angle, extended::Real offset, std::int32_t last)
{
    std::vector<std::int32_t> found;
    extended::Real left = angle(s, -1);
    for (std::int32_t x = -1; x < columns - 1; ++x) {
        const extended::Real right = angle(s, x + 1);
        const extended::Real passed = offset + extended::floor((right - offset) / extended::twoPi) * extended::twoPi;
        if (left < passed) {
            const extended::Real at = x + (passed - left) / (right - left);
            const auto column = static_cast<std::int32_t>(extended::floor(at + 0.5));
            if (column >= 0 && column <= last)
                found.push_back(column);
        }
        left = right;
    }
    return found;
}

} // namespace

std::optional<StandingWave> standingWave(const WaveState& s, std::int32_t direction)
{
    // A wave and its reflection: nodes where cos(a1 - a2) = -1, up to the end.
    if (reflects(s)) {
        if (s.amp1 <= 0)
            return std::nullopt;
        const std::int32_t last = std::min(s.endColumn, columns - 1);
        return StandingWave{columnsWherePasses(s, argumentDifference, extended::pi, last),
                            columnsWherePasses(s, argumentDifference, 0, last),
                            static_cast<double>(extended::pi * extended::Real(s.div1))};
    }
    if (direction == sameDirection || s.div1 != s.div2 || s.speed1 != s.speed2 || s.speed1 <= 0 || s.amp1 <= 0 || s.amp2 <= 0)
        return std::nullopt;
    return StandingWave{columnsWherePasses(s, argumentSum, 0, columns - 1),
                        columnsWherePasses(s, argumentSum, extended::pi, columns - 1),
                        static_cast<double>(extended::pi * extended::Real(s.div1))};
}

extended::Real standingEnvelope(const WaveState& s, std::int32_t x)
{
    if (reflects(s))
        return envelope(s, x);
    const extended::Real half = argumentSum(s, x) / 2;
    const extended::Real sum = extended::Real(s.amp1) + s.amp2;
    const extended::Real difference = extended::Real(s.amp1) - s.amp2;
    const extended::Real sine = extended::sin(half);
    const extended::Real cosine = extended::cos(half);
    return extended::sqrt(sum * sum * sine * sine + difference * difference * cosine * cosine);
}

EnvelopeRows standingEnvelopeRows(const WaveState& s, std::int32_t x)
{
    return bandRows(s.axisv, standingEnvelope(s, x));
}

} // namespace wave
