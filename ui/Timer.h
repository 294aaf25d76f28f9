#pragma once

#include "Handler.h"

#include <QObject>
#include <QTimer>

// A periodic timer that runs its handler on the GUI thread, one tick at a
// time. It ticks while it is enabled, its interval is above 0 and a handler
// is bound. Setting a property to the value it has changes nothing, so a
// running timer is never restarted by it. A failure that escapes the handler
// is reported by the application, and the next tick runs as usual; a handler
// that returns tells the application that a tick succeeded.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setOnTimer(Handler handler);
    const Handler& onTimer() const { return onTimer_; }

    bool isActive() const { return timer_.isActive(); }
    // Milliseconds until the next tick, -1 while the timer is stopped.
    int remainingTime() const { return timer_.remainingTime(); }

private:
    void update();
    void tick();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool ticking_ = false;
    Handler onTimer_;
};
