/*
 * Builds the window's motion shortcuts as actions registered through the host. The stop and trace
 * keys go through SetupModel, which moves the real controls, so a key press takes the same path as
 * a click and raises the same change signals; the step keys call the window directly.
 */
#include "window/MotionKeys.h"

#include "window/SetupModel.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"

#include <QAction>
#include <QKeySequence>

MotionKeys::MotionKeys(WaveWindow& window, ToolHost& host)
    : QObject(&window)
{
    SetupModel& setup = host.setup();
    // This object owns each action and is the connection's context, so both end with it.
    const auto key = [this, &host](const QString& text, const QKeySequence& sequence, auto act) {
        QAction* action = host.addKey(text, sequence, this);
        connect(action, &QAction::triggered, this, act);
        return action;
    };
    // The trace's state is read at each key press, not here, so the key also follows changes made
    // with the check box.
    const auto toggle = [&setup](wave::Trace trace) {
        return [&setup, trace] { setup.setShown(trace, !setup.isShown(trace)); };
    };
    stopStart_ = key(tr("Zastavit nebo spustit pohyb vln"), QKeySequence(Qt::CTRL | Qt::Key_Space),
                     [&setup] { setup.setRunning(!setup.isRunning()); });
    stepForward_ = key(tr("Krok vpřed"), QKeySequence(Qt::CTRL | Qt::Key_Right),
                       [&window] { window.stepForward(); });
    stepBack_ = key(tr("Krok zpět"), QKeySequence(Qt::CTRL | Qt::Key_Left),
                    [&window] { window.stepBack(); });
    // Held, the steps go on, one at each repeat of the key.
    stepForward_->setAutoRepeat(true);
    // addKey turns repeating off, so this has to come after it.
    stepBack_->setAutoRepeat(true);
    showTrace_ = {
        key(tr("Zobrazit nebo skrýt vlnu 1"), QKeySequence(Qt::CTRL | Qt::Key_1),
            toggle(wave::Trace::One)),
        key(tr("Zobrazit nebo skrýt vlnu 2"), QKeySequence(Qt::CTRL | Qt::Key_2),
            toggle(wave::Trace::Two)),
        key(tr("Zobrazit nebo skrýt výslednou vlnu"), QKeySequence(Qt::CTRL | Qt::Key_3),
            toggle(wave::Trace::Result)),
    };
}
