#pragma once

#include "widgets/TickCatchUp.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

// A periodic timer that emits ticked() on the GUI thread, one tick at a time.
// It ticks while it is enabled and its interval is above 0. Setting a
// property to the value it has changes nothing, so a running timer is never
// restarted by it. A failure that escapes a slot of ticked() is reported by
// the application, and the next tick runs as usual; a tick whose slots all
// return tells the application that a tick succeeded. Where the platform
// makes up for late timeouts (the browser, TickCatchUp), a late timeout
// emits the ticks that are due, a few at most, one after another.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool isActive() const { return timer_.isActive(); }
    // Milliseconds until the next tick, -1 while the timer is stopped.
    int remainingTime() const { return timer_.remainingTime(); }

signals:
    void ticked();

private:
    void update();
    void tick();
    void tickOnce();
    void start();

    QTimer timer_;
    QElapsedTimer clock_;
    std::optional<TickCatchUp> catchUp_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool ticking_ = false;
};
