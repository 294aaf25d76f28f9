#include "wave/LoopLength.h"

#include "wave/DrawingArea.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/Scenario.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

wave::WaveState stateOf(const wave::Setup& setup)
{
    wave::WaveState s;
    wave::params1(s, setup.wave1.amplitude, setup.wave1.wavelength, setup.wave1.phase);
    wave::params2(s, setup.wave2.amplitude, setup.wave2.wavelength, setup.wave2.phase);
    wave::merge(s, setup.baselines);
    wave::setSpeed1(s, setup.wave1.speed);
    wave::setSpeed2(s, setup.wave2.speed);
    s.running = 1;
    return s;
}

// The rows by which the picture after the ticks misses the first, counted
// the plain way.
std::int64_t missedAfter(const wave::WaveState& first, std::int32_t direction, const std::array<bool, 3>& shown,
                         std::int32_t ticks)
{
    wave::WaveState moved = first;
    for (std::int32_t i = 0; i < ticks; ++i)
        wave::tick(moved, direction);
    std::int64_t missed = 0;
    for (std::int32_t x = 0; x <= wave::lastSample; ++x)
        for (const wave::Trace trace : {wave::Trace::One, wave::Trace::Two, wave::Trace::Result})
            if (shown[static_cast<std::size_t>(trace)])
                missed += std::abs(static_cast<std::int64_t>(wave::row(moved, trace, x)) - wave::row(first, trace, x));
    return missed;
}

} // namespace

// For every ready-made set-up and a few steps: the loop is made of whole
// steps within the limit, misses by the rows it says, and no shorter
// stretch misses by as few.
TEST(LoopLengthTest, TheLoopIsTheShortestStretchThatMissesByTheFewestRows)
{
    const std::array<bool, 3> all{true, true, true};
    for (const wave::Scenario& scenario : wave::scenarios())
        for (const std::int32_t step : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "set-up " << static_cast<int>(scenario.kind) << ", step " << step);
            const wave::WaveState s = stateOf(scenario.setup);
            const std::int32_t direction = scenario.setup.direction;
            const std::int32_t limit = 200;
            const wave::Loop loop = wave::loopLength(s, direction, all, limit, step);
            ASSERT_GT(loop.ticks, 0);
            EXPECT_EQ(loop.ticks % step, 0);
            EXPECT_LE(loop.ticks, limit);
            EXPECT_EQ(loop.mismatch, missedAfter(s, direction, all, loop.ticks));
            for (std::int32_t shorter = step; shorter < loop.ticks; shorter += step)
                ASSERT_GT(missedAfter(s, direction, all, shorter), loop.mismatch) << "after " << shorter << " ticks";
        }
}

// A wave that does not show, or stands, does not count; a picture whose
// waves all stand, or that is stopped, loops in no time at all.
TEST(LoopLengthTest, OnlyTheShownMovingTracesCountAndAStillPictureHasNoLoop)
{
    wave::WaveState s = stateOf(wave::scenario(wave::ScenarioKind::Beats).setup);
    const wave::Loop onlyOne = wave::loopLength(s, wave::sameDirection, {true, false, false}, 1000, 1);
    const wave::Loop both = wave::loopLength(s, wave::sameDirection, {true, true, false}, 1000, 1);
    EXPECT_LE(onlyOne.mismatch, both.mismatch);
    EXPECT_LT(onlyOne.ticks, both.ticks) << "wave 1 alone comes back within one of its periods";

    EXPECT_EQ(wave::loopLength(s, wave::sameDirection, {false, false, false}, 1000, 2).ticks, 2)
        << "nothing shown: back at once";
    s.running = 0;
    EXPECT_EQ(wave::loopLength(s, wave::sameDirection, {true, true, true}, 1000, 2).ticks, 0);
    s.running = 1;
    s.speed1 = 0;
    s.speed2 = 0;
    EXPECT_EQ(wave::loopLength(s, wave::sameDirection, {true, true, true}, 1000, 2).ticks, 0);
    EXPECT_EQ(wave::loopLength(stateOf(wave::scenario(wave::ScenarioKind::Beats).setup), wave::sameDirection,
                               {true, true, true}, 1, 2).ticks, 0)
        << "a limit shorter than a step";
}
