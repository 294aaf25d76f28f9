/*
 * Checks a timer against the real clock: when it counts as active, when its tick signal arrives,
 * and which setter calls begin the interval again. A new timer is expected to be enabled with an
 * interval of 1000 ms.
 */
#include "widgets/Timer.h"

#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QThread>

TEST(TimerTest, TicksArrivePeriodically)
{
    Timer timer;
    timer.setInterval(5);
    QSignalSpy ticks(&timer, &Timer::ticked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
}

TEST(TimerTest, RunsOnlyWhileEnabledWithAnInterval)
{
    Timer timer;
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isActive());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isActive());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isActive());
    timer.setInterval(10);
    EXPECT_TRUE(timer.isActive());
}

TEST(TimerTest, NoTickArrivesWhileDisabled)
{
    Timer timer;
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &Timer::ticked);
    timer.setEnabled(false);
    // The wait runs the event loop, so ticks due each millisecond would be delivered here if the
    // timer still ran.
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), 0);
}

// A restarted timer would begin a whole interval anew.
TEST(TimerTest, SettingTheValuesItHasDoesNotRestartIt)
{
    constexpr int interval = 60'000;
    constexpr int pause = 50;
    Timer timer;
    timer.setInterval(interval);
    QThread::msleep(pause);
    timer.setInterval(interval);
    timer.setEnabled(true);
    const int remaining = timer.remainingTime();
    EXPECT_GE(remaining, 0);
    // After the pause of 50 ms at most 59,950 ms may be left; a restart would show nearly 60,000.
    EXPECT_LE(remaining, interval - pause);
}

TEST(TimerTest, ANewIntervalStartsAnew)
{
    Timer timer;
    timer.setInterval(60'000);
    QThread::msleep(50);
    timer.setInterval(120'000);
    // Time left over from the old interval could be 60,000 at most.
    EXPECT_GT(timer.remainingTime(), 119'000);
}
