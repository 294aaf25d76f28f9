#pragma once

#include "FileCheck.h"
#include "InputMonkey.h"
#include "SoakFiles.h"
#include "SoakOptions.h"
#include "SoakReport.h"
#include "StateCheck.h"
#include "ToolCheck.h"
#include "ToolMonkey.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <random>
#include <string>
#include <vector>

class WaveWindow;
namespace wave {
struct WaveState;
}

// Runs the window and its tools under random user input for the given time,
// or the given number of actions, while its own timer ticks. Each action
// answers what is in front (a menu, a dialog, a box, a full-screen view) or
// does one thing to the window's controls or its tools; after each the
// rules of the controls and of the tools are checked. Every two seconds it
// samples the resident memory; at the end it closes every window.
class SoakRun : public QObject {
    Q_OBJECT
public:
    SoakRun(WaveWindow& window, const wave::WaveState& state, SoakFiles& files, const SoakOptions& options);

    // Starts the input and the checks; they work once the event loop runs.
    void start();
    const SoakReport& report() const { return report_; }

private:
    void act();
    void checkStep();
    void check();
    void countChanges(const std::vector<int>& settings);
    void sampleMemory();
    void endWarmUp();
    void finish();
    double elapsed() const;
    long heapFloor() const;

    WaveWindow& window_;
    SoakOptions options_;
    std::mt19937_64 random_;
    FileCheck fileCheck_;
    InputMonkey controls_;
    ToolMonkey tools_;
    StateCheck stateCheck_;
    ToolCheck toolCheck_;
    QTimer inputTimer_;
    QTimer checkTimer_;
    QElapsedTimer clock_;
    SoakReport report_;
    std::vector<int> lastSettings_;
    // The heap at each timed check of the last minute, oldest first.
    std::vector<std::pair<double, long>> heapSamples_;
    int depth_ = 0;
    bool finished_ = false;
};
