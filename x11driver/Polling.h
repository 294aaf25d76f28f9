#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

// Asks again and again until the condition holds or the time is up; true if
// it held. The condition is asked once more at the deadline.
template <typename Condition>
bool pollUntil(Condition&& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds{10})
{
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(static_cast<unsigned long>(interval.count()));
    }
    return condition();
}
