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
        timer_.start(interval_);
    else if (!wanted)
        timer_.stop();
}

// A tick that arrives while the previous one still runs (an event loop
// started inside a slot) is dropped: ticks never nest.
void Timer::tick()
{
    if (ticking_)
        return;
    ticking_ = true;
    try {
        emit ticked();
        Application::reportTickSucceeded();
    } catch (const std::exception& failure) {
        Application::report(failure);
    } catch (...) {
        Application::reportUnknown();
    }
    ticking_ = false;
}
