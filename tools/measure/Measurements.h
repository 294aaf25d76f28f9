#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

// The run-time figures of the program, each taken in a session of its own on
// a fresh Xvfb, with the program driven by keys as a user drives it, at the
// scale factor given to it through QT_SCALE_FACTOR.
namespace measure {

struct Usage {
    double seconds = 0;       // wall-clock time of the sample
    double cpuPercent = 0;    // of one core, by the program
    double serverPercent = 0; // of one core, by Xvfb, which puts the frames on the screen
    long residentKiB = 0;     // VmRSS at the end
    long peakResidentKiB = 0; // VmHWM at the end
};

struct TickRate {
    double seconds = 0;
    long ticks = 0;
    double perSecond = 0;
    Usage usage;
};

struct Startup {
    double framePolledMs = 0;  // the first grab that showed a frame had ended by then
    double previousPollMs = 0; // the grab before, which showed none, had started by then
};

struct StartupSeries {
    std::vector<Startup> runs;
    double grabMs = 0; // mean time of one grab of the drawing area
};

// A picture the program is set to by keys before its processor time is taken.
struct Picture {
    const char* name;
    QStringList keys; // from the start, with the keyboard on the amplitude bar of wave 1
    bool resultShown; // whether "Výsledná vlna" stays ticked
    bool moving;      // whether the waves travel
    QStringList plainArguments; // the same picture for the plain Qt window that repaints its rows
};

// The still picture, both speeds at 60 with all traces, the same with the
// resulting trace hidden (a corrective pass in every frame), and the worst
// picture: amplitudes 100 and wavelengths 1, both speeds 60, resulting trace hidden.
std::vector<Picture> pictures();

struct Options {
    QString program;
    double scale = 1;
    std::chrono::seconds span{10};
    bool projectorOnly = false; // only the projector case
    bool plainOnly = false;     // only the comparison with the plain Qt window
    int rounds = 3;             // of the comparison, each the program and then the plain window
};

// Speed of wave 1 at 1 and its wavelength setting at 1500: the travel of
// wave 1 between two screenshots counts the ticks handled between them.
TickRate tickRate(const Options& options, QString& failure);
// Processor time and memory while the program shows the picture.
Usage pictureUsage(const Options& options, const Picture& picture, QString& failure);
// On a screen of 1920 x 1080 at the settings of the picture with a corrective
// pass: the main window alone, and with the projector view (F11) open over
// it; then with the waves stopped (Ctrl+Space), when the view has nothing new
// to draw.
struct ProjectorUsage {
    Usage windowAlone;
    Usage withProjector;
    Usage withProjectorStopped;
};
ProjectorUsage projectorUsage(const Options& options, QString& failure);
// The moving pictures, each measured in turns with the plain Qt window that
// repaints the same rows from a bitmap (korvalis_plain_repaint): the
// program's share of a core against the plain window's, round by round.
struct Comparison {
    const Picture* picture = nullptr;
    std::vector<Usage> program;
    std::vector<Usage> plain;
};
std::vector<Comparison> compareWithPlain(const Options& options, QString& failure);
// From starting the process to the first whole frame on the screen.
// What tells that a start has reached the screen: the program's first frame
// of the waves, or, for the empty window that gives the floor, white across
// the strip where the drawing area will stand.
enum class StartSign { WaveFrame, WhiteArea };

StartupSeries startup(const Options& options, int runs, StartSign sign, QString& failure);

} // namespace measure
