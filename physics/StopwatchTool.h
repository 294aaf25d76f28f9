#pragma once

#include "frame/FrameOverlay.h"
#include "physics/Stopwatch.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class ToolHost;

// "Stopky": a stopwatch of the program's ticks shown in the drawing area's
// top left corner, in seconds to the hundredth (a tick is 10 ms of the
// picture's time). Start, stop and reset in its menu; it counts only while
// the waves move or are stepped (Stopwatch), so a class times one period
// with the step buttons. Off at start.
class StopwatchTool : public QObject, public FrameOverlay {
    Q_OBJECT
public:
    explicit StopwatchTool(ToolHost& host);

    const Stopwatch& stopwatch() const { return stopwatch_; }
    QMenu* menu() const { return menu_; }
    QAction* showAction() const { return showAction_; }
    QAction* runAction() const { return runAction_; }
    QAction* resetAction() const { return resetAction_; }
    // What the area shows.
    QString text() const;
    // A kept state (a set-up file): shown or not, the ticks, running.
    void restore(bool shown, std::int64_t ticks, bool running);

    bool isActive() const override;
    void paint(QPainter& painter, const wave::WaveState& state) const override;

private:
    ToolHost& host_;
    Stopwatch stopwatch_;
    QMenu* menu_ = nullptr;
    QAction* showAction_ = nullptr;
    QAction* runAction_ = nullptr;
    QAction* resetAction_ = nullptr;
};
