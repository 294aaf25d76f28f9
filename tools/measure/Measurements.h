#pragma once

#include <QString>

#include <chrono>
#include <vector>

// The run-time figures of the program, each taken in a session of its own on
// a fresh Xvfb, with the program driven by keys as a user drives it.
namespace measure {

struct Usage {
    double seconds = 0;      // wall-clock time of the sample
    double cpuPercent = 0;   // of one core, by the program
    double serverPercent = 0; // of one core, by Xvfb, which puts the frames on the screen
    long residentKiB = 0;    // VmRSS at the end
    long peakResidentKiB = 0; // VmHWM at the end
};

struct TickRate {
    double seconds = 0;
    long ticks = 0;
    double perSecond = 0;
    Usage usage;
};

struct Startup {
    double framePolledMs = 0; // the first grab that showed a frame had ended by then
    double previousPollMs = 0; // the grab before, which showed none, had started by then
};

struct StartupSeries {
    std::vector<Startup> runs;
    double grabMs = 0; // mean time of one grab of the drawing area
};

// Speed of wave 1 at 1 and its wavelength setting at 1500: the travel of
// wave 1 between two screenshots counts the ticks handled between them.
TickRate tickRate(const QString& program, std::chrono::seconds span, QString& failure);
// Both speeds at 60 and "Výsledná vlna" unticked, so that a corrective pass
// runs in every frame.
Usage busyUsage(const QString& program, std::chrono::seconds span, QString& failure);
// On a screen of 1920 x 1080, with the settings of busyUsage: the main window
// alone, and with the projector view (F11) open over it; then with the waves
// stopped (Ctrl+Space), when the view has nothing new to draw.
struct ProjectorUsage {
    Usage windowAlone;
    Usage withProjector;
    Usage withProjectorStopped;
};
ProjectorUsage projectorUsage(const QString& program, std::chrono::seconds span, QString& failure);
// From starting the process to the first whole frame on the screen.
StartupSeries startup(const QString& program, int runs, QString& failure);

} // namespace measure
