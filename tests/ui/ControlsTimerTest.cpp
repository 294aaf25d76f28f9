/*
 * Checks when a Timer ticks and when its countdown starts again, partly from real ticks and partly
 * from isActive() and remainingTime(). The tests that count ticks wait with qWaitFor or qWait,
 * which run the event loop that delivers them, while QThread::msleep lets time pass without
 * delivering any.
 */
#include "Timer.h"

#include "ControlsTestSupport.h"

#include <QThread>

TEST(TimerTest, TicksArriveWithTheTimerAsSender)
{
    Timer timer;
    timer.setInterval(5);
    int ticks = 0;
    timer.setOnTimer([&](QObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
}

TEST(TimerTest, RunsOnlyWhileEnabledWithAnIntervalAndAHandler)
{
    Timer timer;
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_FALSE(timer.isActive());
    timer.setInterval(10);
    EXPECT_FALSE(timer.isActive());
    timer.setOnTimer([](QObject*) {});
    EXPECT_TRUE(timer.isActive());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isActive());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isActive());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isActive());
    timer.setInterval(10);
    timer.setOnTimer({});
    EXPECT_FALSE(timer.isActive());
}

TEST(TimerTest, NoTickArrivesWhileDisabled)
{
    Timer timer;
    timer.setInterval(1);
    int ticks = 0;
    timer.setOnTimer([&ticks](QObject*) { ++ticks; });
    timer.setEnabled(false);
    // The event loop runs for 30 ms, long enough for several 1 ms ticks, so a count of zero is due
    // to the disabling.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
}

// A restarted timer would begin a whole interval anew.
TEST(TimerTest, SettingTheValuesItHasDoesNotRestartIt)
{
    constexpr int interval = 60'000;
    constexpr int pause = 50;
    Timer timer;
    timer.setInterval(interval);
    const Handler handler = [](QObject*) {};
    timer.setOnTimer(handler);
    QThread::msleep(pause);
    timer.setInterval(interval);
    timer.setEnabled(true);
    timer.setOnTimer(handler);
    const int remaining = timer.remainingTime();
    EXPECT_GE(remaining, 0);
    // After 50 ms of sleep an untouched countdown has at most 59950 ms left; a restart would put
    // it back near 60000.
    EXPECT_LE(remaining, interval - pause);
}

TEST(TimerTest, ANewIntervalStartsAnew)
{
    Timer timer;
    timer.setInterval(60'000);
    timer.setOnTimer([](QObject*) {});
    QThread::msleep(50);
    timer.setInterval(120'000);
    EXPECT_GT(timer.remainingTime(), 119'000);
}
