#include "SoakRun.h"

#include "ResidentMemory.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/SoundPlayer.h"
#include "physics/SoundTool.h"
#include "picture/PictureTools.h"
#include "picture/ProjectorView.h"
#include "window/ToolHost.h"
#include "widgets/Timer.h"
#include "window/WaveWindow.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int checkInterval = 2000; // milliseconds
constexpr int checksPerProgressLine = 30;
// The heap is taken as its least over the last minute (over half the
// warm-up, where that is shorter): a picture being saved or a dialog open
// holds megabytes for a moment.
constexpr double longestFloorWindow = 60; // seconds
constexpr std::chrono::milliseconds longestWarmUp = std::chrono::minutes(5);
// An action may come due inside another one that waits in an event loop of
// its own (a file dialog's question); it answers only that question (what
// was in front before waits for the action that opened the question), up to
// this depth.
constexpr int deepestAction = 3;
// Of the actions taken while nothing is in front, the share for the tools.
constexpr int toolsPercent = 50;

} // namespace

SoakRun::SoakRun(WaveWindow& window, const wave::WaveState& state, SoakFiles& files, const SoakOptions& options)
    : window_(window)
    , options_(options)
    , random_(options.seed)
    , fileCheck_(
          window.host(), files, [this](const std::string& finding) { report_.addViolation(elapsed(), finding); },
          [this](const std::string& what) { ++report_.actions[what]; })
    , controls_(window, options.seed)
    , tools_(
          window, files, fileCheck_, options.seed + 1,
          [this](const std::string& finding) { report_.addViolation(elapsed(), finding); },
          [this](const std::string& what) { ++report_.actions[what]; })
    , stateCheck_(window, state)
    , toolCheck_(window.host())
{
    report_.memoryChecked = options.memoryChecked;
    inputTimer_.setInterval(std::max(1, 1000 / options.actionsPerSecond));
    // Each action runs from a timer of its own: Qt never fires a timer again
    // while its handler runs, and an action may wait in a dialog's own event
    // loop, where the next action must answer it.
    connect(&inputTimer_, &QTimer::timeout, this, [this] { QTimer::singleShot(0, this, &SoakRun::act); });
    checkTimer_.setInterval(checkInterval);
    connect(&checkTimer_, &QTimer::timeout, this, &SoakRun::check);
}

double SoakRun::elapsed() const { return static_cast<double>(clock_.elapsed()) / 1000.0; }

// The warm-up lasts five minutes, or half the run when that is shorter:
// memory that start-up and the caches of the first dialogs, icons and
// pictures take is not counted as growth.
void SoakRun::start()
{
    connect(window_.ticker(), &Timer::ticked, this, [this] { ++report_.ticks; });
    const auto warmUp = std::min(longestWarmUp, options_.duration / 2);
    report_.warmUpSeconds = std::chrono::duration<double>(warmUp).count();
    clock_.start();
    sampleMemory();
    report_.startKilobytes = report_.endKilobytes;
    report_.startHeapKilobytes = report_.endHeapKilobytes;
    QTimer::singleShot(warmUp, Qt::PreciseTimer, this, &SoakRun::endWarmUp);
    QTimer::singleShot(options_.duration, Qt::PreciseTimer, this, &SoakRun::finish);
    inputTimer_.start();
    checkTimer_.start();
}

// What is in front is answered first; otherwise the controls or the tools.
void SoakRun::act()
{
    if (finished_ || depth_ >= deepestAction || (depth_ > 0 && !tools_.questionInFront()))
        return;
    if (options_.steps > 0 && report_.steps >= options_.steps) {
        finish();
        return;
    }
    ++depth_;
    ++report_.steps;

    if (tools_.somethingInFront())
        tools_.answerFront();
    else if (std::uniform_int_distribution<int>(0, 99)(random_) < toolsPercent)
        tools_.command();
    else
        controls_.act();
    tools_.noticeDialogs();
    checkStep();
    --depth_;
}

void SoakRun::checkStep()
{
    ++report_.stepChecks;
    const ToolHost& host = window_.host();
    const PhysicsTools& physics = host.tool<PhysicsTools>();
    if (physics.probe().column())
        ++report_.actions["(actions with a probe)"];
    if (physics.sound().player().isPlaying())
        ++report_.actions["(actions with the sound playing)"];
    if (const ProjectorView* view = host.tool<PictureTools>().projector(); view && view->isVisible())
        ++report_.actions["(actions with the projector view shown)"];
    for (const std::string& violation : stateCheck_.violations())
        report_.addViolation(elapsed(), violation);
    for (const std::string& violation : toolCheck_.violations())
        report_.addViolation(elapsed(), violation);
}

void SoakRun::check()
{
    ++report_.checks;
    countChanges(stateCheck_.settings());
    sampleMemory();
    if (report_.checks % checksPerProgressLine == 0) {
        std::printf("%6.0f s: %lld ticks, %lld actions, RSS %ld kB, heap %ld kB\n", elapsed(), report_.ticks,
                    report_.steps, report_.endKilobytes, report_.endHeapKilobytes);
        std::fflush(stdout);
    }
}

void SoakRun::countChanges(const std::vector<int>& settings)
{
    report_.settingChanges.resize(settings.size());
    // At the first check there are no earlier settings, so nothing is counted.
    for (std::size_t i = 0; i < settings.size() && i < lastSettings_.size(); ++i)
        report_.settingChanges[i] += settings[i] != lastSettings_[i] ? 1 : 0;
    lastSettings_ = settings;
}

void SoakRun::sampleMemory()
{
    report_.endKilobytes = residentKilobytes();
    const double now = elapsed();
    heapSamples_.emplace_back(now, heapKilobytes());
    const double window = std::min(longestFloorWindow, report_.warmUpSeconds / 2);
    while (!heapSamples_.empty() && heapSamples_.front().first < now - window)
        heapSamples_.erase(heapSamples_.begin());
    report_.endHeapKilobytes = heapFloor();
    report_.peakKilobytes = std::max(report_.peakKilobytes, report_.endKilobytes);
}

long SoakRun::heapFloor() const
{
    long floor = -1;
    for (const auto& [at, kilobytes] : heapSamples_)
        if (floor < 0 || kilobytes < floor)
            floor = kilobytes;
    return floor;
}

void SoakRun::endWarmUp()
{
    sampleMemory();
    report_.warmUpKilobytes = report_.endKilobytes;
    report_.warmUpHeapKilobytes = report_.endHeapKilobytes;
    std::printf("after the warm-up: RSS %ld kB, heap %ld kB\n", report_.warmUpKilobytes, report_.warmUpHeapKilobytes);
    std::fflush(stdout);
}

// Every window closes, the dialogs and boxes first; the loop ends with the
// main window, or at once if something kept it.
void SoakRun::finish()
{
    if (finished_)
        return;
    finished_ = true;
    inputTimer_.stop();
    checkTimer_.stop();
    check();
    checkStep();
    if (report_.warmUpKilobytes < 0)
        endWarmUp();
    report_.events = controls_.eventsSent() + tools_.eventsSent();
    report_.seconds = elapsed();
    QTimer::singleShot(0, this, [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
}
