#pragma once

#include "InputMonkey.h"
#include "SoakOptions.h"
#include "SoakReport.h"
#include "StateCheck.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class WaveWindow;
namespace wave {
struct WaveState;
}

// Runs the window under random user input for the given time while its own
// timer ticks: counts the ticks, checks the state every two seconds, samples
// the resident memory, and closes the window at the end.
class SoakRun : public QObject {
    Q_OBJECT
public:
    SoakRun(WaveWindow& window, const wave::WaveState& state, const SoakOptions& options);

    // Starts the input and the checks; they work once the event loop runs.
    void start();
    const SoakReport& report() const { return report_; }

private:
    void act();
    void check();
    void countChanges(const std::vector<int>& settings);
    void sampleMemory();
    void endWarmUp();
    void finish();

    WaveWindow& window_;
    SoakOptions options_;
    InputMonkey monkey_;
    StateCheck stateCheck_;
    QTimer inputTimer_;
    QTimer checkTimer_;
    QElapsedTimer clock_;
    SoakReport report_;
    std::vector<int> lastSettings_;
    bool acting_ = false;
};
