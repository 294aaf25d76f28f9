/*
 * Checks the pixel rows of the two waves and their sum. Fixed values for a known state come first,
 * with the limits of amplitude and offset. row() then serves as the reference for TraceRows, which
 * works out the rows of all three traces, both afresh and with a DeflectionCache carried from
 * frame to frame. Last, row1() itself is held against a calculation with the library's long double
 * sine. Offsets wrap as 32-bit numbers, which several cases provoke on purpose.
 */
#include "wave/ExtendedMath.h"
#include "wave/Parameters.h"
#include "wave/TraceRows.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace wave;

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// The state after the first frame: both waves at their start settings.
class FirstFrame : public ::testing::Test {
protected:
    FirstFrame()
    {
        params1(s, 60, 100, 0);
        params2(s, 60, 100, 0);
        merge(s, 0);
    }

    // Collects what computeTrace hands on: the start row first, then a row per column, so the
    // sample of column x is at rows[x + 1]. The check in the callback makes sure that columns
    // arrive from 0 upwards with none left out.
    std::vector<std::int32_t> rowsOf(Trace trace)
    {
        std::vector<std::int32_t> rows;
        computeTrace(s, trace, [&](std::int32_t start) { rows.push_back(start); },
                     [&](std::int32_t x, std::int32_t r) {
                         EXPECT_EQ(x, static_cast<std::int32_t>(rows.size()) - 1);
                         rows.push_back(r);
                     });
        return rows;
    }

    WaveState s{};
};

TEST_F(FirstFrame, RowsAtKnownColumns)
{
    // A row is the baseline less the deflection cut towards zero. Setting 100 gives a divisor of
    // (100 + 2 pi) / 2 pi = 16.9155; at x = 26, 60 sin(1.537) is 59.97, cut to 59, so wave 1 is at
    // 67 - 59 = 8. At x = 80 the sine is negative and -59.99 becomes -59: 67 + 59 = 126.
    const struct {
        Trace trace;
        std::int32_t x;
        std::int32_t row;
    } cases[] = {
        {Trace::One, 0, 67},
        {Trace::One, 26, 8},
        {Trace::Two, 26, 142},
        {Trace::Result, 26, 292}, // 119, not 2 x 59: the sum is truncated once
        {Trace::One, 53, 67},
        {Trace::Two, 53, 201},
        {Trace::Result, 53, 410}, // two products just over 0.5 sum to just over 1
        {Trace::One, 80, 126},
        {Trace::Result, 80, 530},
        {Trace::Result, 0, 411},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row(s, c.trace, c.x), c.row) << "trace " << static_cast<int>(c.trace) << " x " << c.x;
    EXPECT_EQ(row1(s, 26), 8);
    EXPECT_EQ(row2(s, 26), 142);
    EXPECT_EQ(rowv(s, 26), 292);
}

TEST_F(FirstFrame, TraceHandsOnStartRowThenEverySampleAndLeavesTheLastRow)
{
    const struct {
        Trace trace;
        std::int32_t lastRow;
    } cases[] = {{Trace::One, 17}, {Trace::Two, 151}, {Trace::Result, 311}};
    for (const auto& c : cases) {
        const std::vector<std::int32_t> rows = rowsOf(c.trace);
        // One start row and the 994 samples of columns 0 to 993.
        ASSERT_EQ(rows.size(), 995u);
        EXPECT_EQ(rows[0], rows[1]) << "the start row is the row at x = 0";
        EXPECT_EQ(rows.back(), c.lastRow);
        EXPECT_EQ(lastRow(s, c.trace), c.lastRow);
    }
    EXPECT_EQ(s.y1, 17);
    EXPECT_EQ(s.y2, 151);
    EXPECT_EQ(s.yv, 311);
}

TEST_F(FirstFrame, RaisingTheShiftMovesTheTraceLeft)
{
    s.shift1 = 26;
    // Shift 26 at column 0 gives the sine the argument that column 26 has without a shift, hence
    // the same row 8.
    EXPECT_EQ(row1(s, 0), 8);
    for (std::int32_t x = 0; x < 900; x += 37) {
        WaveState unshifted = s;
        unshifted.shift1 = 0;
        EXPECT_EQ(row1(s, x), row1(unshifted, x + 26));
    }
}

TEST_F(FirstFrame, SmallAmplitudesStayOnTheBaseline)
{
    // With amplitude 1 the product stays below 1 in size, so cutting it to a whole number leaves
    // 0.
    for (const std::int32_t amplitude : {0, 1}) {
        params1(s, amplitude, 100, 0);
        for (const std::int32_t r : rowsOf(Trace::One))
            ASSERT_EQ(r, 67) << "amplitude " << amplitude;
    }
}

TEST_F(FirstFrame, CrestsAboveTheTopEdgeAreReturnedAsTheyAre)
{
    params1(s, 100, 100, 0);
    const std::vector<std::int32_t> rows = rowsOf(Trace::One);
    std::int32_t top = rows[0];
    for (const std::int32_t r : rows)
        top = std::min(top, r);
    // Amplitude 100 deflects by 99 whole rows at most here: 67 - 99 = -32, above the top edge and
    // not clamped to 0.
    EXPECT_EQ(top, -32);
}

TEST_F(FirstFrame, ShiftWrapsAtTheInt32LimitWithoutFailing)
{
    s.shift1 = int32Max - 500;
    const std::vector<std::int32_t> rows = rowsOf(Trace::One);
    // Sample x sits at rows[x + 1]; x = 500 uses 2^31 - 1, x = 501 wraps to -2^31.
    WaveState atMax = s;
    atMax.shift1 = int32Max;
    WaveState atMin = s;
    atMin.shift1 = int32Min;
    EXPECT_EQ(rows[501], row1(atMax, 0));
    EXPECT_EQ(rows[502], row1(atMin, 0));
    // The last entry is column 993, which lies 492 columns after column 501, the first one past
    // the wrap.
    EXPECT_EQ(rows[995 - 1], row1(atMin, 492));
    EXPECT_NE(rows[501], rows[502]) << "the pattern jumps between columns 500 and 501";
    EXPECT_EQ(rowsOf(Trace::Result).size(), 995u);
}

// The rows worked out together for a frame are the rows of each trace's own
// routine, for settings that reach every branch: amplitudes 0 and 100,
// wavelengths 1 and 1500, negative phases, offsets across the 32-bit limit,
// every merge mode.
TEST(TraceRowsTest, AreTheRowsOfEachTracesRoutine)
{
    struct Case {
        std::int32_t amplitude1, wavelength1, phase1, amplitude2, wavelength2, phase2;
        std::int32_t shift1, shift2, mergeMode;
    };
    const Case cases[] = {
        {60, 100, 0, 60, 100, 0, 0, 0, 0},
        {100, 1, 0, 100, 1, 0, 2'000'000'000, -2'000'000'000, 0},
        {0, 1500, 100, 100, 7, 3, int32Max - 500, int32Min + 300, 1},
        {100, 4, -37, 0, 1500, -100, int32Min, int32Max, 2},
        {1, 777, 12, 99, 2, -1, 123'456'789, -987'654'321, 0},
    };
    for (const Case& c : cases) {
        WaveState s{};
        params1(s, c.amplitude1, c.wavelength1, c.phase1);
        params2(s, c.amplitude2, c.wavelength2, c.phase2);
        merge(s, c.mergeMode);
        s.shift1 = c.shift1;
        s.shift2 = c.shift2;
        const TraceRows rows(s);
        for (const Trace trace : {Trace::One, Trace::Two, Trace::Result})
            for (std::int32_t x = 0; x <= lastSample; ++x)
                ASSERT_EQ(rows.of(trace)[static_cast<std::size_t>(x)], row(s, trace, x))
                    << "shift1 " << c.shift1 << ", trace " << static_cast<int>(trace) << ", x " << x;
    }
}

// Rows from deflections kept between frames are the rows of each trace's own
// routine through a run of frames: travel both ways, across the 32-bit limit,
// by the whole width and one column less, and parameters changed between
// frames.
TEST(TraceRowsTest, KeptDeflectionsGiveTheRowsOfEachFrame)
{
    struct Step {
        std::int32_t travel1, travel2;
        std::int32_t amplitude1, wavelength1, phase1;
    };
    // A repeated step with nothing changed comes first, then travel that leaves 934 of the 994
    // columns shared, just one (993) and none (994). Steps seven to nine change wavelength,
    // amplitude and phase one at a time, so rows of the old settings must not survive.
    const Step steps[] = {
        {0, 0, 60, 100, 0},
        {0, 0, 60, 100, 0},
        {60, -60, 60, 100, 0},
        {993, -993, 60, 100, 0},
        {994, -994, 60, 100, 0},
        {1, 995, 60, 100, 0},
        {-7, 0, 60, 101, 0},
        {-7, 0, 61, 101, 0},
        {-7, 0, 61, 101, 1},
        {int32Max, 3, 61, 101, 1},
        {500, 500, 61, 101, 1},
        {500, 500, 100, 1, -100},
        {0, 0, 100, 1, -100},
    };
    WaveState s{};
    params2(s, 100, 7, 3);
    merge(s, 1);
    s.shift1 = int32Max - 700;
    s.shift2 = int32Min + 400;
    // Has to outlive the loop: a cache made anew for each step would have nothing to reuse, and
    // the reuse would go untested.
    DeflectionCache cache;
    for (const Step& step : steps) {
        params1(s, step.amplitude1, step.wavelength1, step.phase1);
        // Plain addition could overflow a signed 32-bit number, which is undefined; wrapAdd
        // carries the offset round to the other end.
        s.shift1 = extended::wrapAdd(s.shift1, step.travel1);
        s.shift2 = extended::wrapAdd(s.shift2, step.travel2);
        const TraceRows rows(s, cache);
        for (const Trace trace : {Trace::One, Trace::Two, Trace::Result})
            for (std::int32_t x = 0; x <= lastSample; ++x)
                ASSERT_EQ(rows.of(trace)[static_cast<std::size_t>(x)], row(s, trace, x))
                    << "shift1 " << s.shift1 << ", trace " << static_cast<int>(trace) << ", x " << x;
    }
}

// Rows from the fast sine agree with rows from the C library's sinl across
// the whole range of offsets, where the arguments reach 10^9.
TEST(TraceSine, FastSineGivesTheSameRowsAsSinl)
{
    const auto referenceRow = [](const WaveState& s, std::int32_t x) {
        // Adds in 64 bits, so the reference does not wrap. The loop below stops 1000 short of the
        // limit so that row1() does not wrap either, with x up to 992.
        const long double sum = static_cast<long double>(static_cast<std::int64_t>(x) + s.shift1);
        const long double a = sum / static_cast<long double>(s.div1) + static_cast<long double>(s.phase1);
        const long double p = std::sin(a) * static_cast<long double>(s.amp1);
        return s.axis1 - static_cast<std::int32_t>(static_cast<std::int64_t>(p));
    };
    int mismatches = 0;
    int samples = 0;
    for (std::int32_t wavelength : {1, 4, 100, 777, 1500}) {
        WaveState s{};
        params1(s, 100, wavelength, wavelength % 101);
        merge(s, 0);
        // Counted in 64 bits because the final increment passes the int32 limit. The step gives
        // 2401 offsets, which with 3 columns and 5 wavelengths make 36015 samples.
        for (std::int64_t shift = int32Min; shift < int32Max - 1000; shift += 1789569) {
            s.shift1 = static_cast<std::int32_t>(shift);
            for (std::int32_t x : {0, 333, 992}) {
                ++samples;
                mismatches += row1(s, x) != referenceRow(s, x);
            }
        }
    }
    EXPECT_GT(samples, 12000);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
