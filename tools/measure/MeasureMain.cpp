/*
 * Measures the running program from outside and prints the results as sections (a) to (h), with
 * targets beside some of them. main() first moves into a session bus if there is none, then reads
 * the options, sets the scale factor for the programs to be started and runs the chosen sections.
 * Each section gets its numbers from the measure functions together with a failure text, which
 * report() prints and turns into false. The first failure ends the run with a failing exit code; a
 * missed target is only visible in the printout.
 */
#include "Measurements.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// An odd number, so that the median is the time of one real run.
constexpr int startupRuns = 5;
constexpr const char* noBusFlag = "--no-session-bus";

bool hasFlag(int argc, char** argv, const char* flag)
{
    // Starts after the program's own name. It searches the raw arguments because it is needed
    // before parse() has run.
    return std::any_of(argv + 1, argv + argc, [flag](const char* argument) { return std::strcmp(argument, flag) == 0; });
}

// A desktop session has a session bus. Without one, Qt's accessibility bridge
// has libdbus try to start a bus of its own at every start of the program (a
// fork and a search of the PATH), which costs the start tens of milliseconds
// that no user pays. So the tool runs itself again inside a bus of its own,
// which the program inherits; where dbus-run-session is missing, it goes on
// without one and says so.
void runInSessionBus(int argc, char** argv)
{
    // The address also ends the recursion: the copy started inside the new bus finds it set and
    // returns here.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || hasFlag(argc, argv, noBusFlag))
        return;
    // The "--" ends the options of dbus-run-session, so that flags such as --seconds reach this
    // tool. The casts are there because execvp() takes pointers to non-const characters, which it
    // does not change.
    std::vector<char*> arguments{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    arguments.insert(arguments.end(), argv, argv + argc);
    // execvp() finds the end of the list by this null pointer.
    arguments.push_back(nullptr);
    // On success this does not return, as the process is replaced. Coming back means that the
    // start failed, and main() simply carries on.
    execvp(arguments[0], arguments.data());
}

bool report(const QString& failure)
{
    if (failure.isEmpty())
        return true;
    std::fprintf(stderr, "korvalis_measure: %s\n", qPrintable(failure));
    return false;
}

void printLoad(const char* when)
{
    QFile load(QStringLiteral("/proc/loadavg"));
    // Printed before and after the measurements, to show how busy the machine was. Where the file
    // cannot be read, a question mark stands in and the run goes on.
    const QByteArray text = load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("?");
    std::printf("load average %s: %s\n", when, text.constData());
}

void printUsage(const measure::Usage& usage)
{
    std::printf("    CPU over %.2f s: program %.1f %% of one core, Xvfb %.1f %%\n", usage.seconds, usage.cpuPercent,
                usage.serverPercent);
    std::printf("    memory at the end: VmRSS %ld KiB, VmHWM %ld KiB\n", usage.residentKiB, usage.peakResidentKiB);
}

bool measureTicks(const measure::Options& options)
{
    QString failure;
    const measure::TickRate rate = measure::tickRate(options, failure);
    if (!report(failure))
        return false;
    std::printf("(a) ticks handled: %ld in %.3f s = %.2f per second (target >= 99)\n", rate.ticks, rate.seconds,
                rate.perSecond);
    std::printf("    speed of wave 1 at 1, wavelength 1500, all traces shown\n");
    printUsage(rate.usage);
    return true;
}

bool measurePictures(const measure::Options& options)
{
    // The letters run on from (a). Section (f) has a fixed letter, so four pictures fill (b) to
    // (e) and a fifth would repeat it; the projector section refers to (d) by letter too.
    char label = 'b';
    for (const measure::Picture& picture : measure::pictures()) {
        QString failure;
        const measure::Usage usage = measure::pictureUsage(options, picture, failure);
        if (!report(failure))
            return false;
        std::printf("(%c) %s\n", label++, picture.name);
        printUsage(usage);
    }
    std::printf("    target: program <= 15 %% of one core with a corrective pass\n");
    return true;
}

double medianMs(std::vector<measure::Startup> runs)
{
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.framePolledMs < b.framePolledMs; });
    // Takes the element at size / 2, which for five runs is index 2, the third fastest. There must
    // be at least one run.
    return runs[runs.size() / 2].framePolledMs;
}

bool measureStartup(const measure::Options& options)
{
    QString failure;
    const measure::StartupSeries series = measure::startup(options, startupRuns, measure::StartSign::WaveFrame, failure);
    if (!report(failure))
        return false;
    std::printf("(f) start to first frame on screen, %d runs (target <= 300 ms):\n", startupRuns);
    // The screen is polled, so the frame appeared somewhere between the two printed times, and the
    // later one is used for the median.
    for (const measure::Startup& run : series.runs)
        std::printf("    shown by %.1f ms (not yet at %.1f ms)\n", run.framePolledMs, run.previousPollMs);
    std::printf("    median %.1f ms; one screenshot of a strip of the drawing area takes %.2f ms\n",
                medianMs(series.runs), series.grabMs);

    // A copy in which only the program differs, so that scale and all other options are the same
    // for both series. The blank window never draws a wave, hence the other start sign.
    measure::Options blank = options;
    blank.program = QStringLiteral(BLANK_WINDOW_PROGRAM);
    const measure::StartupSeries floor = measure::startup(blank, startupRuns, measure::StartSign::WhiteArea, failure);
    if (!report(failure))
        return false;
    std::printf("    floor: an empty white Qt window of the same size and place, started the same way,\n"
                "    shows by %.1f ms (median of %d)\n",
                medianMs(floor.runs), startupRuns);
    return true;
}

bool measureProjector(const measure::Options& options)
{
    // Skipping counts as success, since false would end the whole run before section (h).
    if (options.scale != 1) {
        std::printf("(g) the projector view is measured at scale factor 1 only\n");
        return true;
    }
    QString failure;
    const measure::ProjectorUsage usage = measure::projectorUsage(options, failure);
    if (!report(failure))
        return false;
    std::printf("(g) screen 1920 x 1080, settings of (d): the main window alone\n");
    printUsage(usage.windowAlone);
    std::printf("    with the projector view (F11) open\n");
    printUsage(usage.withProjector);
    std::printf("    with the projector view open and the waves stopped (Ctrl+Space)\n");
    printUsage(usage.withProjectorStopped);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For an even count it averages the two middle values: with four, those at index 1 and 2. It
    // needs at least one value, which is why parse() refuses a round count of 0.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program against the plain Qt window, in turns, and the ratio of the
// medians of their shares of a core.
bool measureAgainstPlain(const measure::Options& options)
{
    QString failure;
    const std::vector<measure::Comparison> comparisons = measure::compareWithPlain(options, failure);
    if (!report(failure))
        return false;
    std::printf("(h) against a plain Qt window that repaints the same rows from a bitmap\n"
                "    (korvalis_plain_repaint), in turns, %d rounds\n",
                options.rounds);
    for (const measure::Comparison& comparison : comparisons) {
        std::printf("    %s\n", comparison.picture->name);
        std::vector<double> program;
        std::vector<double> plain;
        // The same index in both lists belongs to the same round, so each printed ratio compares
        // two runs made close together.
        for (std::size_t round = 0; round < comparison.program.size(); ++round) {
            const measure::Usage& ours = comparison.program[round];
            const measure::Usage& theirs = comparison.plain[round];
            std::printf("      program %.2f %% (Xvfb %.2f %%), plain window %.2f %% (Xvfb %.2f %%): ratio %.2f\n",
                        ours.cpuPercent, ours.serverPercent, theirs.cpuPercent, theirs.serverPercent,
                        ours.cpuPercent / theirs.cpuPercent);
            program.push_back(ours.cpuPercent);
            plain.push_back(theirs.cpuPercent);
        }
        // This is the ratio of the medians, not the median of the ratios. Shares of 4, 6, 8
        // against 2, 2, 4 give 6 / 2 = 3, while the single ratios 2, 3, 2 have the median 2.
        std::printf("      medians: program %.2f %%, plain window %.2f %%: ratio %.2f\n", median(program),
                    median(plain), median(program) / median(plain));
    }
    return true;
}

// korvalis_measure [program] [--scale-factor F] [--seconds N] [--projector] [--plain [--rounds N]] [--no-session-bus]
std::optional<measure::Options> parse(const QStringList& arguments)
{
    measure::Options options;
    options.program = QStringLiteral(KORVALIS_PROGRAM);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // An option that takes a value matches only if something follows it. A trailing
        // "--seconds" falls through to the last branch and is refused.
        const bool valued = i + 1 < arguments.size();
        bool number = true;
        if (arguments[i] == QStringLiteral("--scale-factor") && valued) {
            options.scale = arguments[++i].toDouble(&number);
            // Written as a negated comparison so that NaN, for which every comparison is false, is
            // refused as well.
            if (!number || !(options.scale > 0))
                return std::nullopt;
        } else if (arguments[i] == QStringLiteral("--seconds") && valued) {
            // Whole seconds only: toInt() fails on "2.5" and clears the flag.
            options.span = std::chrono::seconds(arguments[++i].toInt(&number));
            if (!number || options.span.count() <= 0)
                return std::nullopt;
        } else if (arguments[i] == QStringLiteral("--projector")) {
            options.projectorOnly = true;
        } else if (arguments[i] == QStringLiteral("--plain")) {
            options.plainOnly = true;
        } else if (arguments[i] == QStringLiteral("--rounds") && valued) {
            options.rounds = arguments[++i].toInt(&number);
            if (!number || options.rounds <= 0)
                return std::nullopt;
        } else if (arguments[i] == QLatin1String(noBusFlag)) {
            // Already dealt with by runInSessionBus(); it is accepted here only so that it does
            // not count as an unknown option.
            continue;
        } else if (!arguments[i].startsWith(QLatin1Char('-'))) {
            // If several program paths are given, the last one counts.
            options.program = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come first, because on success the tool starts again from the beginning of main()
    // with the same arguments.
    runInSessionBus(argc, argv);
    const QCoreApplication application(argc, argv);
    const std::optional<measure::Options> options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: korvalis_measure [program] [--scale-factor F] [--seconds N] [--projector]\n"
                             "                        [--plain [--rounds N]] [--no-session-bus]\n");
        return EXIT_FAILURE;
    }
    // The program, started by the sessions, takes the factor from here.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options->scale));
    std::printf("Measuring %s at scale factor %g (QT_SCALE_FACTOR)\n", qPrintable(options->program), options->scale);
    std::printf("session bus: %s\n", qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? "yes, as on a desktop" : "none");
    printLoad("at the start");
    // The && chain runs the sections in the order of their letters and skips the rest after a
    // failure. If both --projector and --plain are given, the projector wins.
    const bool measured = options->projectorOnly ? measureProjector(*options)
                          : options->plainOnly
                              ? measureAgainstPlain(*options)
                              : measureTicks(*options) && measurePictures(*options) && measureStartup(*options)
                                    && measureProjector(*options) && measureAgainstPlain(*options);
    printLoad("at the end");
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
