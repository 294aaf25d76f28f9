/*
 * Drives a soak run by timers in the event loop. One repeating timer plays the user's actions,
 * another checks the state and samples the memory, and two single shots end the warm-up and the
 * run. Their handlers fill one report, which finish() completes before it closes the window.
 */
#include "SoakRun.h"

#include "ResidentMemory.h"
#include "window/WaveWindow.h"
#include "widgets/Timer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int checkInterval = 2000; // milliseconds
constexpr int checksPerProgressLine = 30;
constexpr std::chrono::milliseconds longestWarmUp = std::chrono::minutes(1);

} // namespace

SoakRun::SoakRun(WaveWindow& window, const wave::WaveState& state, const SoakOptions& options)
    : window_(window)
    , options_(options)
    , monkey_(window, options.seed)
    , stateCheck_(window, state)
{
    // Whole milliseconds: 40 actions per second give 25 ms, while 300 give 3 ms, a little faster
    // than asked. The lower bound keeps the interval from becoming 0.
    inputTimer_.setInterval(std::max(1, 1000 / options.actionsPerSecond));
    connect(&inputTimer_, &QTimer::timeout, this, &SoakRun::act);
    checkTimer_.setInterval(checkInterval);
    connect(&checkTimer_, &QTimer::timeout, this, &SoakRun::check);
}

// The warm-up lasts a minute, or half the run when that is shorter: memory
// that start-up and the first frames take is not counted as growth.
void SoakRun::start()
{
    connect(window_.ticker(), &Timer::ticked, this, [this] { ++report_.ticks; });
    // A run of ten minutes warms up for one minute, a run of 30 seconds for 15.
    const auto warmUp = std::min(longestWarmUp, options_.duration / 2);
    report_.warmUpSeconds = std::chrono::duration<double>(warmUp).count();
    // Qt's default coarse timers may be off by 5 percent, which is seconds on a long run.
    QTimer::singleShot(warmUp, Qt::PreciseTimer, this, &SoakRun::endWarmUp);
    QTimer::singleShot(options_.duration, Qt::PreciseTimer, this, &SoakRun::finish);
    inputTimer_.start();
    checkTimer_.start();
    clock_.start();
}

// Some actions let the event loop run (a mouse event is delivered at once),
// so the next action could fall due inside this one; it is skipped then.
void SoakRun::act()
{
    if (acting_)
        return;
    acting_ = true;
    monkey_.act();
    acting_ = false;
}

void SoakRun::check()
{
    ++report_.checks;
    const double at = static_cast<double>(clock_.elapsed()) / 1000.0;
    for (const std::string& violation : stateCheck_.violations())
        report_.violations.push_back("at " + std::to_string(at) + " s: " + violation);
    countChanges(stateCheck_.settings());
    // Each sample overwrites the end figure, so the progress line shows a fresh one and the last
    // sample stands in the report.
    sampleMemory();
    if (report_.checks % checksPerProgressLine == 0) {
        std::printf("%6.0f s: %lld ticks, %lld events, RSS %ld kB\n", at, report_.ticks, monkey_.eventsSent(),
                    report_.endKilobytes);
        // Shows the line at once even when the output goes to a file or a pipe.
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
    report_.peakKilobytes = std::max(report_.peakKilobytes, report_.endKilobytes);
}

void SoakRun::endWarmUp()
{
    sampleMemory();
    report_.warmUpKilobytes = report_.endKilobytes;
    std::printf("RSS after the warm-up: %ld kB\n", report_.warmUpKilobytes);
    std::fflush(stdout);
}

void SoakRun::finish()
{
    // The timers stop first, so the extra check below is the last and its figures belong to the
    // end of the run.
    inputTimer_.stop();
    checkTimer_.stop();
    check();
    report_.events = monkey_.eventsSent();
    report_.seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
    window_.close();
}
