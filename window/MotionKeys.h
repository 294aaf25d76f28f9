#pragma once

#include <QObject>

#include <array>

class QAction;
class ToolHost;
class WaveWindow;

// Keys of the window that do what the motion panel's controls do: stop and
// start the waves, step them, show or hide each trace. They work wherever
// the window's keys work, whichever control has the focus.
class MotionKeys : public QObject {
    Q_OBJECT
public:
    MotionKeys(WaveWindow& window, ToolHost& host);

    QAction* stopStart() const { return stopStart_; }
    QAction* stepForward() const { return stepForward_; }
    QAction* stepBack() const { return stepBack_; }
    // Wave 1, wave 2, the resulting wave.
    const std::array<QAction*, 3>& showTrace() const { return showTrace_; }

private:
    QAction* stopStart_ = nullptr;
    QAction* stepForward_ = nullptr;
    QAction* stepBack_ = nullptr;
    std::array<QAction*, 3> showTrace_{};
};
