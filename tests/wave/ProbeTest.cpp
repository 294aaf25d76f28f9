#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/Probe.h"
#include "wave/ProbeRecord.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace wave;

namespace {

constexpr std::int32_t x0 = 321;

bool operator==(const ProbeSeries& a, const ProbeSeries& b)
{
    return a.one == b.one && a.two == b.two && a.result == b.result;
}

// Both waves moving at speeds 7 and 13, started just before the offsets wrap.
class Probing : public ::testing::TestWithParam<std::int32_t> {
protected:
    Probing()
    {
        params1(s, 60, 100, 3);
        params2(s, 45, 250, 11);
        merge(s, 0);
        setSpeed1(s, 7);
        setSpeed2(s, 13);
        // At speed 7, shift1 reaches the maximum after 100 ticks and wraps on the next. When
        // shift2 falls by 13 a tick it reaches the minimum after 100 too, so the runs of 200 and
        // 400 ticks cross the edge.
        s.shift1 = std::numeric_limits<std::int32_t>::max() - 700;
        s.shift2 = std::numeric_limits<std::int32_t>::min() + 1300;
        s.running = 1;
    }

    std::int32_t direction() const { return GetParam(); }

    WaveState s{};
};

// Every tick the series moves on by one: the newest point is the frame's
// rows at x0, the rest is the previous series without its oldest point.
TEST_P(Probing, NewestPointIsTheFramesRowAndTheRestMovesOnByOne)
{
    // Taken before the first tick, so that the first comparison already has a predecessor.
    ProbeSeries before = probe(s, direction(), x0);
    for (int t = 0; t < 400; ++t) {
        tick(s, direction());
        const ProbeSeries now = probe(s, direction(), x0);
        ASSERT_EQ(now.one.back(), row1(s, x0)) << "tick " << t;
        ASSERT_EQ(now.two.back(), row2(s, x0)) << "tick " << t;
        ASSERT_EQ(now.result.back(), rowv(s, x0)) << "tick " << t;
        for (std::size_t i = 0; i + 1 < probeTicks; ++i) {
            ASSERT_EQ(now.one[i], before.one[i + 1]) << "tick " << t << " point " << i;
            ASSERT_EQ(now.two[i], before.two[i + 1]) << "tick " << t << " point " << i;
            ASSERT_EQ(now.result[i], before.result[i + 1]) << "tick " << t << " point " << i;
        }
        before = now;
    }
}

TEST_P(Probing, RevShowsTheSeriesOfOneTickEarlier)
{
    for (int t = 0; t < 200; ++t) {
        const ProbeSeries earlier = probe(s, direction(), x0);
        tick(s, direction());
        // Rev works on a copy, so the forward run goes on undisturbed.
        WaveState back = s;
        Rev(back, direction());
        ASSERT_TRUE(probe(back, direction(), x0) == earlier) << "tick " << t;
    }
}

TEST_P(Probing, StandsStillWhileStopped)
{
    const ProbeSeries still = probe(s, direction(), x0);
    // The series must depend on neither the running flag nor the number of ticks while stopped.
    s.running = 0;
    for (int t = 0; t < 10; ++t)
        tick(s, direction());
    EXPECT_TRUE(probe(s, direction(), x0) == still);
}

// A short record holds only its ticks. A long one, asked at irregular
// moments while its ring wraps and the column changes back and forth, gives
// after a steady run the series that the present speeds give.
TEST_P(Probing, ARecordAskedAtAnyMomentGivesTheRowsOfItsTicks)
{
    ProbeRecord record;
    WaveState shortly = s;
    for (int t = 0; t < 100; ++t) {
        tick(shortly, direction());
        record.add(shortly);
    }
    EXPECT_EQ(record.series(x0).recorded, 100);
    EXPECT_EQ(record.series(x0).one.back(), row1(shortly, x0));
    EXPECT_EQ(record.series(x0).one[probeTicks - 101], 0) << "before the record began";

    ProbeRecord steady;
    const std::int32_t columns[] = {x0, x0, 0, x0, 992};
    for (int t = 0; t < 1234; ++t) {
        tick(s, direction());
        steady.add(s);
        if (t % 97 == 0 || t % 250 == 3)
            steady.series(columns[(t / 97) % 5]);
    }
    EXPECT_EQ(steady.size(), probeTicks);
    for (const std::int32_t column : {x0, std::int32_t{0}, std::int32_t{992}}) {
        const ProbeSeries computed = probe(s, direction(), column);
        ASSERT_TRUE(steady.series(column) == computed) << "column " << column;
        EXPECT_EQ(steady.series(column).recorded, probeTicks);
    }
}

// Runs every Probing test once per direction, with the direction as a readable suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Probe, Probing, ::testing::Values(towardsEachOther, sameDirection),
                         [](const auto& info) { return info.param == sameDirection ? "SameDirection" : "TowardsEachOther"; });

} // namespace
