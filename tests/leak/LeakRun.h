#pragma once

#include "wave/WaveState.h"
#include "widgets/Application.h"
#include "widgets/Timer.h"
#include "window/WaveWindow.h"

#include <QObject>
#include <QtGlobal>

#include <functional>

// The real window of a leak run, on the offscreen platform unless another
// is named.
class LeakRun {
public:
    LeakRun(int& argc, char* argv[])
        : application_((useOffscreen(), argc), argv)
    {
        application_.initialize();
        application_.createForm(window_, state_);
    }

    WaveWindow& window() { return *window_; }
    wave::WaveState& state() { return state_; }

    // Lets the window handle this many ticks, calling each(tick) after every
    // frame, then closes it; returns the ticks handled.
    int run(int ticks, const std::function<void(int)>& each)
    {
        int handled = 0;
        // Connected after the window's own tick, so it runs after each frame.
        QObject::connect(window_->ticker(), &Timer::ticked, [&] {
            ++handled;
            each(handled);
            if (handled == ticks) {
                // A tick could still arrive before the loop sees the close.
                window_->ticker()->setEnabled(false);
                window_->close();
            }
        });
        application_.run();
        return handled;
    }

private:
    static void useOffscreen()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    wave::WaveState state_{};
    Application application_;
    WaveWindow* window_ = nullptr;
};
