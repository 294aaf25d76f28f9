/*
 * Starts a program on a virtual X server, sets it up with key presses and takes its processor
 * load, memory, tick rate and start-up time. The measurements work through a Run, which must start
 * its server before it launches the program, and launch before keys, grabs or samples are used.
 * Run::usage() samples over the span, while grabs of the drawing area tell whether the wanted
 * picture has come up. Errors travel as text in the failure argument, beside an empty result.
 */
#include "Measurements.h"

#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "ProcessUsage.h"
#include "ProgramWindow.h"
#include "x11driver/Wave1Locator.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <memory>
#include <optional>

namespace measure {

namespace {

using namespace std::chrono_literals;

constexpr auto readyTimeout = 20s;
constexpr auto settleTimeout = 5s;
// Has to equal the value that End gives the wavelength bar, because tickRate() sets the bar with
// End and then searches for a wave of this length.
constexpr std::int32_t longWavelength = 1500;
constexpr int startupStripWidth = 120;
constexpr auto startupPollInterval = 2ms;
constexpr QSize screenAtScaleOne{1280, 1024};

// The focus starts on the amplitude bar of wave 1; Tab then visits the other
// five bars of the waves, the three boxes, the direction group and the two
// speed bars.
const QString tab = QStringLiteral("Tab");
QStringList tabs(int count)
{
    return QStringList(count, tab);
}

QStringList keys(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

double seconds(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// The screen grows with the scale but never falls below its size at scale 1: 1.5 gives 1920 x
// 1536, while 0.5 stays at 1280 x 1024.
QSize screenSize(double scale)
{
    return {static_cast<int>(std::ceil(screenAtScaleOne.width() * std::max(scale, 1.0))),
            static_cast<int>(std::ceil(screenAtScaleOne.height() * std::max(scale, 1.0)))};
}

// The program on an Xvfb of its own, large enough for the window at the scale.
class Run {
public:
    // A default QSize is empty and selects the size for the scale. server_ is initialised before
    // options_, so the scale has to come from the parameter and not from the member.
    explicit Run(const Options& options, QSize screen = {})
        : server_(screen.isEmpty() ? screenSize(options.scale) : screen)
        , options_(options)
    {
    }

    bool startServer(QString& failure)
    {
        if (server_.start())
            return true;
        failure = server_.failure();
        return false;
    }

    // Needs a started server, whose display name the session takes. The arguments are handed over
    // here, so setArguments() does nothing for a program already launched.
    bool launch(QString& failure)
    {
        session_ = std::make_unique<KorvalisSession>(options_.program, server_.displayName());
        session_->setArguments(arguments_);
        if (!session_->launch()) {
            failure = session_->failure();
            return false;
        }
        window_ = std::make_unique<ProgramWindow>(session_->x(), session_->process().pid(), options_.scale);
        return true;
    }

    // Succeeds only when all three traces show and the window has the keyboard, so that keys sent
    // afterwards reach it. A trace therefore has to be hidden by keys after this call.
    bool start(QString& failure)
    {
        if (!startServer(failure) || !launch(failure))
            return false;
        if (!window_->waitUntilReady(readyTimeout)) {
            failure = window_->failure();
            return false;
        }
        return true;
    }

    // Starts a window that takes no keys and may show no trace.
    bool startShowing(QString& failure)
    {
        if (!startServer(failure) || !launch(failure))
            return false;
        if (!window_->waitUntilShown(readyTimeout)) {
            failure = window_->failure();
            return false;
        }
        return true;
    }

    // An empty list counts as sent, which lets the still picture take the same path as the others.
    bool keys(const QStringList& names, QString& failure)
    {
        if (names.isEmpty() || session_->keys(names))
            return true;
        failure = session_->failure();
        return false;
    }

    // Samples the processor time of the program and of the server over the span.
    Usage usage() const
    {
        const ProcessUsage program(session_->process().pid());
        const ProcessUsage server(server_.pid());
        QElapsedTimer clock;
        clock.start();
        const double programStart = program.cpuSeconds();
        const double serverStart = server.cpuSeconds();
        QThread::sleep(static_cast<unsigned long>(options_.span.count()));
        Usage usage;
        // The divisor is the time measured, not the nominal span, since a sleep may overrun.
        // Shares are of one core: 0.5 s of processor time in 10 s gives 5, and several busy
        // threads can exceed 100.
        usage.seconds = seconds(clock);
        usage.cpuPercent = 100 * (program.cpuSeconds() - programStart) / usage.seconds;
        usage.serverPercent = 100 * (server.cpuSeconds() - serverStart) / usage.seconds;
        usage.residentKiB = program.residentKiB();
        usage.peakResidentKiB = program.peakResidentKiB();
        return usage;
    }

    // The command line of the program, set before it starts.
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }

    // Valid only after launch(), which creates both objects.
    KorvalisSession& session() { return *session_; }
    ProgramWindow& window() { return *window_; }
    const ProgramWindow& window() const { return *window_; }

private:
    // Declared first and so destroyed last, after the window and the session that use its display.
    XvfbServer server_;
    Options options_;
    QStringList arguments_;
    std::unique_ptr<KorvalisSession> session_;
    std::unique_ptr<ProgramWindow> window_;
};

// A screenshot and the moment it shows: the middle of the grab.
struct TimedShot {
    QImage area;
    // Seconds on the clock given to timedShot(); two shots compare only if they share that clock.
    double at = 0;
};

// Takes the mean of the clock before and after the grab: one from 4.000 s to 4.010 s counts as
// 4.005 s.
TimedShot timedShot(const ProgramWindow& window, const QElapsedTimer& clock)
{
    const double before = seconds(clock);
    QImage area = window.area();
    return {std::move(area), (before + seconds(clock)) / 2};
}

} // namespace

// The order matters, since projectorUsage() takes the third entry by index. With the first
// amplitude bar as stop 0, 8 tabs reach the box of the resulting trace and 10 the first speed bar.
// The still picture has no plainArguments because compareWithPlain() skips it.
std::vector<Picture> pictures()
{
    return {
        {"still picture (the start settings, both speeds 0)", {}, true, false, {}},
        {"both speeds at 60, all traces shown", tabs(10) + keys({"End", "Tab", "End"}), true, true, {}},
        {"both speeds at 60, resulting trace hidden (a corrective pass in every frame)",
         tabs(8) + keys({"space", "Tab", "Tab", "End", "Tab", "End"}), false, true, keys({"--result-hidden"})},
        {"worst picture: amplitudes 100, wavelengths 1, both speeds 60, resulting trace hidden",
         keys({"End", "Tab", "Home", "Tab", "Tab", "End", "Tab", "Home"}) + tabs(4)
             + keys({"space", "Tab", "Tab", "End", "Tab", "End"}),
         false, true, keys({"--amplitude", "100", "--wavelength", "1", "--result-hidden"})},
    };
}

// At speed 1 the travel of wave 1 between two grabs equals the ticks handled, so 1000 steps in 10
// s give 100 per second. The long wavelength matters because a wave that has moved a whole period
// looks as if it had not moved.
TickRate tickRate(const Options& options, QString& failure)
{
    Run run(options);
    if (!run.start(failure))
        return {};
    // Wavelength of wave 1 to its maximum, then the speed of wave 1 up by one.
    if (!run.keys(QStringList{tab, QStringLiteral("End")} + tabs(9) + QStringList{QStringLiteral("Right")}, failure))
        return {};
    const Wave1Locator locator(longWavelength, options.scale);
    const auto searched = static_cast<std::int32_t>(std::floor(locator.period()));
    QElapsedTimer clock;
    clock.start();
    TimedShot first;
    std::optional<double> firstShift;
    pollUntil(
        [&] {
            first = timedShot(run.window(), clock);
            firstShift = locator.shift(first.area, 0, searched);
            // Wave 1 stands at shift 0 until the speed takes effect; a shift
            // found is off by less than a column.
            return firstShift.value_or(0) > 1;
        },
        settleTimeout);
    if (!firstShift) {
        failure = QStringLiteral("wave 1 does not show at wavelength %1").arg(longWavelength);
        return {};
    }
    TickRate rate;
    // The sample lies between the two shots, so load and tick rate cover the same stretch of time.
    rate.usage = run.usage();
    const TimedShot last = timedShot(run.window(), clock);
    // Starting one step lower leaves room for the measuring error: a first shift of 2.4 searches
    // from 1.
    const auto searchFrom = static_cast<std::int32_t>(std::floor(*firstShift)) - 1;
    const std::optional<double> lastShift = locator.shift(last.area, searchFrom, searched);
    if (!lastShift) {
        failure = QStringLiteral("wave 1 cannot be found in the last screenshot");
        return {};
    }
    rate.seconds = last.at - first.at;
    // Ticks are whole, so rounding removes the measuring error: shifts of 2.4 and 1002.1 give
    // 1000.
    rate.ticks = std::lround(*lastShift - *firstShift);
    rate.perSecond = static_cast<double>(rate.ticks) / rate.seconds;
    return rate;
}

namespace {

// Starts the program and waits until the keys have set the picture.
bool startPicture(Run& run, const Picture& picture, QString& failure)
{
    if (!run.start(failure) || !run.keys(picture.keys, failure))
        return false;
    // Stays the reference for the whole wait: a moving picture needs a later grab that differs
    // from it, a still one a grab equal to it.
    const QImage before = run.window().area();
    const bool settled = pollUntil(
        [&] {
            const QImage now = run.window().area();
            const bool resultAsAsked = (ProgramWindow::count(now, screen::red) > 0) == picture.resultShown;
            return resultAsAsked && (now != before) == picture.moving;
        },
        settleTimeout);
    if (!settled)
        failure = QStringLiteral("the keys did not set the picture: %1").arg(QString::fromLatin1(picture.name));
    return settled;
}

} // namespace

// On failure the figures are all zero, so callers have to look at the failure text.
Usage pictureUsage(const Options& options, const Picture& picture, QString& failure)
{
    Run run(options);
    return startPicture(run, picture, failure) ? run.usage() : Usage{};
}

// Expects failure to be empty on entry, since any text in it after a sample ends the comparison.
// The two programs take turns within a round, so a slow change in the machine's load falls on
// both.
std::vector<Comparison> compareWithPlain(const Options& options, QString& failure)
{
    // Static because each Comparison returned keeps a pointer to its Picture.
    static const std::vector<Picture> all = pictures();
    std::vector<Comparison> comparisons;
    for (const Picture& picture : all) {
        if (!picture.moving)
            continue;
        Comparison comparison{&picture, {}, {}};
        for (int round = 0; round < options.rounds; ++round) {
            comparison.program.push_back(pictureUsage(options, picture, failure));
            if (!failure.isEmpty())
                return {};
            Options plain = options;
            plain.program = QStringLiteral(PLAIN_REPAINT_PROGRAM);
            Run run(plain);
            run.setArguments(picture.plainArguments);
            // start() would not do here: the plain window may have the resulting trace hidden from
            // the outset, and the test for a whole frame demands it.
            if (!run.startShowing(failure))
                return {};
            comparison.plain.push_back(run.usage());
        }
        comparisons.push_back(std::move(comparison));
    }
    return comparisons;
}

// The three samples come from one process, each building on the state the earlier keys left, so
// the peak memory of a later sample includes what came before.
ProjectorUsage projectorUsage(const Options& options, QString& failure)
{
    Run run(options, QSize(1920, 1080));
    if (!startPicture(run, pictures()[2], failure))
        return {};
    ProjectorUsage usage;
    usage.windowAlone = run.usage();
    if (!run.keys({QStringLiteral("F11")}, failure))
        return {};
    // Left of the main window the screen is black until the view's silver bar
    // covers it.
    const QRect besideWindow(0, 500, 2, 1);
    const bool shown = pollUntil(
        [&] { return run.session().x().grab(besideWindow).pixel(0, 0) == screen::silver; }, settleTimeout);
    if (!shown) {
        failure = QStringLiteral("F11 did not open the projector view");
        return {};
    }
    usage.withProjector = run.usage();
    if (!run.keys({QStringLiteral("ctrl+space")}, failure))
        return {};
    usage.withProjectorStopped = run.usage();
    return usage;
}

StartupSeries startup(const Options& options, int runs, StartSign sign, QString& failure)
{
    StartupSeries series;
    double grabSeconds = 0;
    long grabs = 0;
    for (int i = 0; i < runs; ++i) {
        Run run(options);
        if (!run.startServer(failure))
            return {};
        // Started once the server is up, so that the server's own start is not counted.
        QElapsedTimer clock;
        clock.start();
        if (!run.launch(failure))
            return {};
        Startup times;
        // A strip at the left of the drawing area: a frame appears at once,
        // whole, and the strip holds a full wavelength of each trace; it is
        // read in a fraction of a millisecond, so that polling hardly slows
        // the start.
        const bool shown = pollUntil(
            [&] {
                const double grabStart = seconds(clock);
                const QImage strip = run.window().expectedStrip(startupStripWidth);
                const double grabEnd = seconds(clock);
                grabSeconds += grabEnd - grabStart;
                ++grabs;
                const bool reached = sign == StartSign::WaveFrame ? run.window().showsFrame(strip)
                                                                  : ProgramWindow::isAll(strip, screen::ground);
                if (!reached) {
                    // Each failed grab overwrites this, so the last one remains; it stays 0 if the
                    // first grab succeeds.
                    times.previousPollMs = 1000 * grabStart;
                    return false;
                }
                times.framePolledMs = 1000 * grabEnd;
                return true;
            },
            readyTimeout, startupPollInterval);
        if (!shown) {
            failure = sign == StartSign::WaveFrame ? QStringLiteral("no frame showed")
                                                   : QStringLiteral("the empty window did not show");
            return {};
        }
        series.runs.push_back(times);
        // Nothing before this has looked up the window, so close() finds it first. The wait gives
        // the program time to exit before the Run takes its server away.
        run.window().close(readyTimeout);
        run.session().process().waitForExit(10s);
    }
    series.grabMs = 1000 * grabSeconds / static_cast<double>(grabs);
    return series;
}

} // namespace measure
