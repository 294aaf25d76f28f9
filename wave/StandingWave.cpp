#include "wave/StandingWave.h"

#include "wave/ExtendedMath.h"
#include "wave/Motion.h"
#include "wave/Traces.h"

#include <cmath>

namespace wave {

namespace {

constexpr std::int32_t columns = 993;
constexpr long double pi = extended::twoPi / 2;

long double argumentSum(const WaveState& s, std::int32_t x) { return argument1(s, x) + argument2(s, x); }

// The columns nearest to where S(x) passes offset + 2k pi. S grows by
// 2 / div < 2 pi per column, so each pair of neighbouring columns holds at
// most one such place. Where x + shift wraps, S drops by 2^32 / div and the
// pair holds none.
std::vector<std::int32_t> columnsWhereSumPasses(const WaveState& s, long double offset)
{
    std::vector<std::int32_t> found;
    long double left = argumentSum(s, -1);
    for (std::int32_t x = -1; x < columns - 1; ++x) {
        const long double right = argumentSum(s, x + 1);
        const long double passed = offset + std::floor((right - offset) / extended::twoPi) * extended::twoPi;
        if (left < passed) {
            const long double at = x + (passed - left) / (right - left);
            const auto column = static_cast<std::int32_t>(std::floor(at + 0.5L));
            if (column >= 0 && column < columns)
                found.push_back(column);
        }
        left = right;
    }
    return found;
}

} // namespace

std::optional<StandingWave> standingWave(const WaveState& s, std::int32_t direction)
{
    if (direction == sameDirection || s.div1 != s.div2 || s.speed1 != s.speed2 || s.speed1 <= 0 || s.amp1 <= 0 || s.amp2 <= 0)
        return std::nullopt;
    return StandingWave{columnsWhereSumPasses(s, 0), columnsWhereSumPasses(s, pi),
                        static_cast<double>(pi * static_cast<long double>(s.div1))};
}

long double standingEnvelope(const WaveState& s, std::int32_t x)
{
    const long double half = argumentSum(s, x) / 2;
    const long double sum = static_cast<long double>(s.amp1) + s.amp2;
    const long double difference = static_cast<long double>(s.amp1) - s.amp2;
    const long double sine = extended::sin(half);
    const long double cosine = extended::cos(half);
    return std::sqrt(sum * sum * sine * sine + difference * difference * cosine * cosine);
}

EnvelopeRows standingEnvelopeRows(const WaveState& s, std::int32_t x)
{
    return bandRows(s.axisv, standingEnvelope(s, x));
}

} // namespace wave
