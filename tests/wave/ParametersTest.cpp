/*
 * Checks how bar settings become the numbers stored in WaveState: a wavelength becomes a divisor,
 * wavelength / 2π + 1, a phase setting becomes eighths, and a merge index picks three baselines.
 * Results are compared with EXPECT_EQ, without tolerance, so a change in rounding fails the tests.
 */
#include "wave/Parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace wave;

TEST(Parameters, StartSettingsOfWaveOne)
{
    WaveState s{};
    params1(s, 60, 100, 0);
    EXPECT_EQ(s.amp1, 60);
    // About 16.9155, computed in long double and narrowed to double only at the end, as the stored
    // divisor must be.
    EXPECT_EQ(s.div1, static_cast<double>(100.0L / 6.283185307179586476925286766559005768L + 1.0L));
    EXPECT_EQ(s.phase1, 0.0);
    EXPECT_EQ(s.amp2, 0) << "params1 touches wave 1 only";
    EXPECT_EQ(s.div2, 0.0);
}

TEST(Parameters, WaveTwoHasItsOwnFields)
{
    WaveState s{};
    params2(s, 7, 1500, 100);
    EXPECT_EQ(s.amp2, 7);
    EXPECT_EQ(s.div2, radianDivisor(1500));
    EXPECT_EQ(s.phase2, 12.5);
    EXPECT_EQ(s.amp1, 0);
}

TEST(Parameters, DivisorIsRoundedOnceFromExtendedPrecision)
{
    // Plain double arithmetic rounds after the division and again after the addition, which here
    // ends one step above the value rounded once.
    const double plainDouble = 4.0 / (2.0 * std::numbers::pi) + 1.0;
    EXPECT_EQ(radianDivisor(4), std::nextafter(plainDouble, 0.0))
        << "wavelength 4 lies one unit in the last place below double arithmetic";
    EXPECT_EQ(radianDivisor(1), static_cast<double>(1.0L / 6.283185307179586476925286766559005768L + 1.0L));
}

// Setting / 8 is a binary fraction, so exact comparison is right: 12 gives 1.5 and 100 gives 12.5.
TEST(Parameters, PhaseStepsAreExactEighths)
{
    const struct {
        int setting;
        double phase;
    } cases[] = {{0, 0.0}, {1, 0.125}, {4, 0.5}, {8, 1.0}, {12, 1.5}, {100, 12.5}};
    for (const auto& c : cases) {
        WaveState s{};
        params1(s, 0, 1, c.setting);
        EXPECT_EQ(s.phase1, c.phase) << "setting " << c.setting;
    }
}

TEST(Parameters, MergeModesSetTheBaselines)
{
    const struct {
        int index;
        int axis1, axis2, axisv;
    } cases[] = {
        {0, 67, 201, 411},
        {1, 90, 90, 365},
        {2, 272, 272, 272},
        {-1, 5, 6, 7}, // no item selected: unchanged
        {3, 5, 6, 7},
    };
    for (const auto& c : cases) {
        WaveState s{};
        // Marker values that no merge mode sets, so an index outside 0..2 can be seen to leave the
        // baselines alone.
        s.axis1 = 5;
        s.axis2 = 6;
        s.axisv = 7;
        merge(s, c.index);
        EXPECT_EQ(s.axis1, c.axis1) << "index " << c.index;
        EXPECT_EQ(s.axis2, c.axis2) << "index " << c.index;
        EXPECT_EQ(s.axisv, c.axisv) << "index " << c.index;
    }
}

TEST(Parameters, SpeedSettersCopyTheBarPositions)
{
    WaveState s{};
    setSpeed1(s, 60);
    setSpeed2(s, 13);
    EXPECT_EQ(s.speed1, 60);
    EXPECT_EQ(s.speed2, 13);
}
