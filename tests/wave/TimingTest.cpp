/*
 * Checks the wavelengths, periods, frequencies and beat that timing() derives from a state, in two
 * independent ways. The figures are first compared with formulas, and with empty optionals where a
 * period or beat does not exist. Then the probe is run on the same state and the ticks between its
 * baseline crossings are measured, so a formula that disagreed with the actual motion would fail.
 * waves() builds the running state for both.
 */
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/Probe.h"
#include "wave/Timing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <vector>

using namespace wave;

namespace {

WaveState waves(std::int32_t wavelength1, std::int32_t speed1, std::int32_t wavelength2, std::int32_t speed2)
{
    WaveState s{};
    params1(s, 60, wavelength1, 0);
    params2(s, 60, wavelength2, 5);
    merge(s, 0);
    setSpeed1(s, speed1);
    setSpeed2(s, speed2);
    s.running = 1;
    return s;
}

TEST(Timing, FiguresOfTheSettings)
{
    const Timing t = timing(waves(100, 1, 133, 2));
    // A wave is 2 pi columns longer than its setting. For 100 at speed 1 that is 106.28 columns,
    // so 106.28 ticks or 1.0628 s at 100 ticks a second; 133 at speed 2 takes 139.28 / 2 = 69.64
    // ticks. The beat follows from 1.436 - 0.941 Hz: about 2.02 s.
    const double wavelength1 = 100 + 2 * std::numbers::pi;
    const double wavelength2 = 133 + 2 * std::numbers::pi;
    EXPECT_NEAR(t.wave1.wavelength, wavelength1, 1e-12);
    EXPECT_NEAR(t.wave1.period->ticks, wavelength1, 1e-12);
    EXPECT_NEAR(t.wave1.period->seconds, wavelength1 / 100, 1e-14);
    EXPECT_NEAR(t.wave1.frequency, 100 / wavelength1, 1e-14);
    EXPECT_NEAR(t.wave2.period->ticks, wavelength2 / 2, 1e-12);
    EXPECT_NEAR(t.wave2.frequency, 200 / wavelength2, 1e-14);
    EXPECT_NEAR(t.beat->seconds, 1 / std::fabs(t.wave1.frequency - t.wave2.frequency), 1e-9);
    EXPECT_NEAR(t.beat->ticks, 100 * t.beat->seconds, 1e-9);
}

TEST(Timing, NoPeriodWhileAWaveStandsAndNoBeatAtEqualFrequencies)
{
    const Timing standing = timing(waves(100, 0, 100, 3));
    EXPECT_FALSE(standing.wave1.period);
    EXPECT_EQ(standing.wave1.frequency, 0);
    EXPECT_NEAR(standing.wave1.wavelength, 100 + 2 * std::numbers::pi, 1e-12);
    EXPECT_TRUE(standing.wave2.period);
    EXPECT_FALSE(standing.beat) << "one wave stands";
    EXPECT_FALSE(timing(waves(100, 3, 100, 3)).beat) << "equal frequencies";
    EXPECT_FALSE(timing(waves(100, 0, 100, 0)).beat);
}

// The ticks at which a probe series passes its baseline upwards.
std::vector<int> upwardCrossings(const std::array<std::int32_t, probeTicks>& rows, std::int32_t axis)
{
    std::vector<int> found;
    int sign = 0;
    for (int i = 0; i < probeTicks; ++i) {
        // Rows count downwards, so a positive difference lies above the baseline.
        const std::int32_t d = axis - rows[static_cast<std::size_t>(i)];
        if (d > 0 && sign < 0)
            found.push_back(i);
        // A row exactly on the baseline keeps the last sign, so differences of -3, 0, 0, 2 count
        // one crossing, at the 2. The initial 0 keeps a series that starts above the baseline from
        // counting as a crossing.
        sign = d > 0 ? 1 : (d < 0 ? -1 : sign);
    }
    return found;
}

// A probe passes its baseline upwards once a period, at the same phase; as
// ticks are whole, each distance is the period within one tick.
TEST(Timing, PeriodsAreTheDistancesBetweenCrossingsOfTheProbe)
{
    const struct {
        std::int32_t wavelength1, speed1, wavelength2, speed2;
    } cases[] = {{100, 1, 1500, 60}, {1, 1, 300, 3}, {100, 7, 17, 5}, {777, 13, 250, 2}};
    for (const auto& c : cases) {
        for (const std::int32_t direction : {towardsEachOther, sameDirection}) {
            WaveState s = waves(c.wavelength1, c.speed1, c.wavelength2, c.speed2);
            s.shift1 = 123456;
            s.shift2 = -98765;
            const Timing t = timing(s);
            const ProbeSeries series = probe(s, direction, 500);
            for (const auto& [rows, axis, period] : {std::tuple{series.one, s.axis1, t.wave1.period->ticks},
                                                     std::tuple{series.two, s.axis2, t.wave2.period->ticks}}) {
                const std::vector<int> crossings = upwardCrossings(rows, axis);
                // With fewer than two crossings the loop below would check nothing.
                ASSERT_GE(crossings.size(), 2u) << c.wavelength1 << " " << c.wavelength2;
                for (std::size_t i = 1; i < crossings.size(); ++i)
                    ASSERT_NEAR(crossings[i] - crossings[i - 1], period, 1.0)
                        << "wavelengths " << c.wavelength1 << ", " << c.wavelength2 << " direction " << direction;
            }
        }
    }
}

} // namespace
