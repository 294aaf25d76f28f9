#include "widgets/Timer.h"

#include "widgets/Application.h"

#include <QCoreApplication>

#include <exception>

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    update();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    timer_.stop();
    update();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update();
}

void Timer::update()
{
    const bool wanted = enabled_ && interval_ > 0;
    if (wanted && !timer_.isActive())
        start();
    else if (!wanted)
        timer_.stop();
}

void Timer::start()
{
    timer_.start(interval_);
    if (TickCatchUp::platformLimit() == 0)
        return;
    catchUp_.emplace(interval_, TickCatchUp::platformLimit());
    clock_.start();
    catchUp_->restart(clock_.elapsed());
}

// A tick that arrives while the previous one still runs (an event loop
// started inside a slot) is dropped: ticks never nest. Ticks made up for
// stop when a slot stops the timer.
void Timer::tick()
{
    if (ticking_)
        return;
    ticking_ = true;
    const int count = catchUp_ ? catchUp_->due(clock_.elapsed()) : 1;
    for (int i = 0; i < count && (i == 0 || timer_.isActive()); ++i)
        tickOnce();
    ticking_ = false;
}

void Timer::tickOnce()
{
    try {
        emit ticked();
        Application::reportTickSucceeded();
    } catch (const std::exception& failure) {
        Application::report(failure);
    } catch (...) {
        Application::reportUnknown();
    }
}
