#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/StandingWave.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace wave;

namespace {

using Columns = std::vector<std::int32_t>;

// Two waves of wavelength setting 400 (pi div = 203.14 columns) at speed 2.
WaveState pair(std::int32_t amp2 = 60, std::int32_t wavelength2 = 400, std::int32_t speed2 = 2, std::int32_t phase1 = 0)
{
    WaveState s{};
    params1(s, 60, 400, phase1);
    params2(s, amp2, wavelength2, 0);
    merge(s, 0);
    setSpeed1(s, 2);
    setSpeed2(s, speed2);
    s.running = 1;
    return s;
}

TEST(StandingWave, FormsOnlyTowardsEachOtherWithEqualWavelengthsAndSpeeds)
{
    WaveState stopped = pair();
    stopped.running = 0;
    const struct {
        const char* name;
        WaveState s;
        std::int32_t direction;
        bool standing;
    } cases[] = {
        {"towards each other", pair(), towardsEachOther, true},
        {"no direction selected", pair(), -1, true},
        {"unknown direction item", pair(), 5, true},
        {"stopped", stopped, towardsEachOther, true},
        {"unequal amplitudes", pair(20), towardsEachOther, true},
        {"same direction", pair(), sameDirection, false},
        {"other wavelength", pair(60, 401), towardsEachOther, false},
        {"other speed", pair(60, 400, 3), towardsEachOther, false},
        {"wave 2 stands", pair(60, 400, 0), towardsEachOther, false},
        {"wave 2 flat", pair(0), towardsEachOther, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(standingWave(c.s, c.direction).has_value(), c.standing) << c.name;
    WaveState bothStand = pair(60, 400, 0);
    setSpeed1(bothStand, 0);
    EXPECT_FALSE(standingWave(bothStand, towardsEachOther)) << "waves that do not travel";
}

// Towards each other a1 + a2 stays put while a1 - a2 moves by 2 speed / div
// a tick; the same way round it is the other way about.
TEST(StandingWave, TheArgumentSumStaysPutOnlyTowardsEachOther)
{
    const struct {
        std::int32_t direction;
        std::int32_t keptSign; // a1 + keptSign a2 stays put
    } cases[] = {{towardsEachOther, 1}, {sameDirection, -1}};
    for (const auto& c : cases) {
        WaveState s = pair();
        s.shift1 = 1000;
        s.shift2 = -3000;
        const auto combined = [&](std::int32_t sign) { return argument1(s, 300) + sign * argument2(s, 300); };
        const extended::Real kept = combined(c.keptSign);
        const extended::Real moved = combined(-c.keptSign);
        for (int t = 0; t < 1000; ++t)
            tick(s, c.direction);
        EXPECT_NEAR(static_cast<double>(combined(c.keptSign) - kept), 0.0, 1e-12) << "direction " << c.direction;
        EXPECT_NEAR(static_cast<double>(extended::fabs(combined(-c.keptSign) - moved)), 2 * 2 * 1000 / s.div1, 1e-9)
            << "direction " << c.direction;
    }
}

TEST(StandingWave, NodesAndAntinodesLieHalfAWavelengthApartAndStayPut)
{
    const struct {
        const char* name;
        std::int32_t phase1;
        Columns nodes, antinodes;
    } cases[] = {
        {"phases 0", 0, {0, 203, 406, 609, 813}, {102, 305, 508, 711, 914}},
        {"phase 1 rad: S = 2x / div + 1", 8, {171, 374, 577, 780, 983}, {69, 272, 476, 679, 882}},
    };
    for (const auto& c : cases) {
        WaveState s = pair(60, 400, 2, c.phase1);
        for (int t = 0; t < 300; ++t) {
            const auto standing = standingWave(s, towardsEachOther);
            ASSERT_TRUE(standing) << c.name;
            ASSERT_EQ(standing->nodes, c.nodes) << c.name << " tick " << t;
            ASSERT_EQ(standing->antinodes, c.antinodes) << c.name << " tick " << t;
            EXPECT_DOUBLE_EQ(standing->nodeDistance, 400 / 2.0 + std::acos(-1.0)) << c.name;
            tick(s, towardsEachOther);
        }
    }
}

// S depends on the offsets through shift1 + shift2 only. Where x + shift1
// wraps between columns 500 and 501, S drops by 2^32 / div: the nodes left
// of it are those of a state with the same sum that does not wrap, those
// right of it those of a state with 2^32 less, and the drop adds none.
TEST(StandingWave, NodesFollowTheWrapOfAnOffset)
{
    constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
    WaveState s = pair();
    s.shift1 = int32Max - 500;
    WaveState left = s;
    left.shift1 -= 1000;
    left.shift2 += 1000;
    WaveState right = s;
    right.shift1 = int32Min + 499; // shift1 - 2^32 + 1000
    right.shift2 -= 1000;
    const auto expected = [&](const WaveState& w, bool leftPart) {
        Columns kept;
        const auto standing = standingWave(w, towardsEachOther);
        for (const std::int32_t x : standing->nodes)
            if ((x <= 500) == leftPart)
                kept.push_back(x);
        return kept;
    };
    Columns nodes = expected(left, true);
    const Columns rightNodes = expected(right, false);
    nodes.insert(nodes.end(), rightNodes.begin(), rightNodes.end());
    ASSERT_EQ(standingWave(s, towardsEachOther)->nodes, nodes);
    EXPECT_GE(nodes.size(), 4u);
}

} // namespace
