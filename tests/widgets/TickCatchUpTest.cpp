#include "widgets/TickCatchUp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t interval = 10;
constexpr int limit = 5;

// The ticks run at each timeout of a timer started at 0.
std::vector<int> ticksAt(const std::vector<std::int64_t>& timeouts)
{
    TickCatchUp catchUp(interval, limit);
    catchUp.restart(0);
    std::vector<int> ticks;
    for (const std::int64_t at : timeouts)
        ticks.push_back(catchUp.due(at));
    return ticks;
}

struct Case {
    const char* what;
    std::vector<std::int64_t> timeouts;
    std::vector<int> ticks;
};

} // namespace

TEST(TickCatchUp, RunsTheTicksTheClockSaysAreDueUpToTheLimit)
{
    const std::vector<Case> cases{
        {"timeouts on time run one tick each", {10, 20, 30, 40}, {1, 1, 1, 1}},
        {"a timeout a little late runs one, and the next on time one", {13, 20, 30}, {1, 1, 1}},
        {"timeouts every 20 ms, as a busy browser gives them, keep 100 a second", {20, 40, 60, 80}, {2, 2, 2, 2}},
        {"a timeout before the next tick's time runs none", {10, 15, 20}, {1, 0, 1}},
        {"a gap of just the limit is made up whole", {10, 60, 70}, {1, 5, 1}},
        // A background tab woken after a second: the limit, then on time
        // again from there; nothing of the second is kept for later.
        {"a longer gap runs the limit and drops the rest", {10, 1010, 1020, 1030}, {1, 5, 1, 1}},
        {"after a dropped gap late timeouts are counted from the gap's end", {1000, 1025}, {5, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ticksAt(c.timeouts), c.ticks) << c.what;
}

TEST(TickCatchUp, ARestartCountsFromItsOwnTime)
{
    TickCatchUp catchUp(interval, limit);
    catchUp.restart(0);
    EXPECT_EQ(catchUp.due(30), 3);
    catchUp.restart(500);
    EXPECT_EQ(catchUp.due(505), 0) << "nothing of the time before the restart is due";
    EXPECT_EQ(catchUp.due(510), 1);
}
