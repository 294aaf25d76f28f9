/*
 * Checks how tick, Fw and Rev move the two wave offsets by their speeds. Direction 1 moves both
 * the same way; the other values tried move them oppositely. The tests then cover wrapping at the
 * 32-bit limits, Rev as the inverse of Fw, and symmetry over long mixed runs.
 */
#include "wave/Motion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace wave;

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

WaveState moving(std::int32_t shift1, std::int32_t shift2, std::int32_t speed1, std::int32_t speed2,
                 std::int32_t running = 1)
{
    WaveState s{};
    s.shift1 = shift1;
    s.shift2 = shift2;
    s.speed1 = speed1;
    s.speed2 = speed2;
    s.running = running;
    return s;
}

using Rule = void (*)(WaveState&, std::int32_t);

// Each case starts from offsets 100 and 200 with speeds 10 and 5, so Fw in direction 0 gives 110
// and 195. Stopping holds back tick but neither Fw nor Rev, and no rule may change running.
TEST(Motion, RulesMoveTheOffsetsByDirection)
{
    const struct {
        const char* name;
        Rule rule;
        std::int32_t running;
        std::int32_t direction;
        std::int32_t shift1, shift2;
    } cases[] = {
        {"tick towards each other", tick, 1, 0, 110, 195},
        {"tick same way", tick, 1, 1, 110, 205},
        {"tick with no item selected", tick, 1, -1, 110, 195},
        {"tick with an unknown item", tick, 1, 5, 110, 195},
        {"tick while stopped", tick, 0, 1, 100, 200},
        {"Fw towards each other", Fw, 1, 0, 110, 195},
        {"Fw same way", Fw, 1, 1, 110, 205},
        {"Fw ignores running", Fw, 0, 0, 110, 195},
        {"Rev towards each other", Rev, 1, 0, 90, 205},
        {"Rev same way", Rev, 0, 1, 90, 195},
        {"Rev with an unknown item", Rev, 1, 5, 90, 205},
    };
    for (const auto& c : cases) {
        WaveState s = moving(100, 200, 10, 5, c.running);
        c.rule(s, c.direction);
        EXPECT_EQ(s.shift1, c.shift1) << c.name;
        EXPECT_EQ(s.shift2, c.shift2) << c.name;
        EXPECT_EQ(s.running, c.running) << c.name;
    }
}

TEST(Motion, OffsetsWrapAtTheInt32Limit)
{
    WaveState s = moving(int32Max, int32Min, 1, 1);
    tick(s, 0);
    EXPECT_EQ(s.shift1, int32Min);
    EXPECT_EQ(s.shift2, int32Max);
}

TEST(Motion, RevUndoesFwExactlyAlsoAcrossTheLimit)
{
    for (const std::int32_t direction : {0, 1}) {
        // The first start crosses the limit: int32Max - 30 plus 60 wraps to int32Min + 29, and Rev
        // must come back over the same edge. The last start is stopped, which must not matter.
        for (const WaveState& start : {moving(int32Max - 30, int32Min + 20, 60, 60), moving(-7, 3, 13, 0),
                                      moving(int32Min, int32Max, 60, 59, 0)}) {
            WaveState s = start;
            Fw(s, direction);
            Rev(s, direction);
            EXPECT_EQ(s.shift1, start.shift1) << "direction " << direction;
            EXPECT_EQ(s.shift2, start.shift2) << "direction " << direction;
        }
    }
}

TEST(Motion, EqualSpeedsKeepTheOffsetsMirroredOrEqual)
{
    WaveState opposite = moving(0, 0, 37, 37);
    WaveState same = moving(0, 0, 37, 37);
    for (int i = 0; i < 100; ++i) {
        // Fw runs on multiples of 3, Rev on the remaining multiples of 7, tick otherwise. At most
        // 3700 is covered in 100 steps, so the negation below cannot overflow.
        const Rule rule = i % 3 == 0 ? Fw : (i % 7 == 0 ? Rev : tick);
        rule(opposite, 0);
        rule(same, 1);
        ASSERT_EQ(opposite.shift2, -opposite.shift1);
        ASSERT_EQ(same.shift2, same.shift1);
    }
}

} // namespace
