#include "Measurements.h"

#include "KorvalisSession.h"
#include "Polling.h"
#include "ProcessUsage.h"
#include "Wave1Locator.h"
#include "ScreenLayout.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <optional>

namespace measure {

namespace {

using namespace std::chrono_literals;

constexpr auto readyTimeout = 20s;
constexpr std::int32_t longWavelength = 1500;
constexpr int startupStripWidth = 120;
constexpr auto startupPollInterval = 2ms;

// The focus starts on the amplitude bar of wave 1; Tab then visits the other
// five bars of the waves, the three boxes, the direction group and the two
// speed bars.
const QString tab = QStringLiteral("Tab");
QStringList tabs(int count)
{
    return QStringList(count, tab);
}

// "Výsledná vlna" unticked, then both speeds to their maximum.
QStringList busyKeys()
{
    return tabs(8) + QStringList{QStringLiteral("space")} + tabs(2)
           + QStringList{QStringLiteral("End"), tab, QStringLiteral("End")};
}

double seconds(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// A screenshot and the moment it shows: the middle of the grab.
struct TimedShot {
    AreaShot shot;
    double at = 0;
};

TimedShot timedShot(const KorvalisSession& session, const QElapsedTimer& clock)
{
    const double before = seconds(clock);
    AreaShot shot = session.areaShot();
    return {std::move(shot), (before + seconds(clock)) / 2};
}

// Samples the processor time of the program and of the server over the span.
Usage usageOver(qint64 programPid, qint64 serverPid, std::chrono::seconds span)
{
    const ProcessUsage program(programPid);
    const ProcessUsage server(serverPid);
    QElapsedTimer clock;
    clock.start();
    const double programStart = program.cpuSeconds();
    const double serverStart = server.cpuSeconds();
    QThread::sleep(static_cast<unsigned long>(span.count()));
    Usage usage;
    usage.seconds = seconds(clock);
    usage.cpuPercent = 100 * (program.cpuSeconds() - programStart) / usage.seconds;
    usage.serverPercent = 100 * (server.cpuSeconds() - serverStart) / usage.seconds;
    usage.residentKiB = program.residentKiB();
    usage.peakResidentKiB = program.peakResidentKiB();
    return usage;
}

bool startSession(XvfbServer& server, std::unique_ptr<KorvalisSession>& session, const QString& program,
                  QString& failure)
{
    if (!server.start()) {
        failure = server.failure();
        return false;
    }
    session = std::make_unique<KorvalisSession>(program, server.displayName());
    if (!session->start(readyTimeout)) {
        failure = session->failure();
        return false;
    }
    return true;
}

bool pressKeys(KorvalisSession& session, const QStringList& keys, QString& failure)
{
    if (session.keys(keys))
        return true;
    failure = session.failure();
    return false;
}

// Starts the program and waits until the keys of busyKeys() have hidden the
// resulting trace and set both waves in motion.
bool startBusy(XvfbServer& server, std::unique_ptr<KorvalisSession>& session, const QString& program,
               QString& failure)
{
    if (!startSession(server, session, program, failure) || !pressKeys(*session, busyKeys(), failure))
        return false;
    const AreaShot before = session->areaShot();
    const bool settled = pollUntil(
        [&] {
            const AreaShot now = session->areaShot();
            return now.count(layout::red, layout::resultBand) == 0 && !before.sameBand(now, layout::wave1Band)
                   && !before.sameBand(now, layout::wave2Band);
        },
        5s);
    if (!settled)
        failure = QStringLiteral("the keys did not hide the resulting trace and set both waves in motion");
    return settled;
}

} // namespace

TickRate tickRate(const QString& program, std::chrono::seconds span, QString& failure)
{
    XvfbServer server;
    std::unique_ptr<KorvalisSession> session;
    if (!startSession(server, session, program, failure))
        return {};
    // Wavelength of wave 1 to its maximum, then the speed of wave 1 up by one.
    if (!session->keys(QStringList{tab, QStringLiteral("End")} + tabs(9) + QStringList{QStringLiteral("Right")})) {
        failure = session->failure();
        return {};
    }
    const Wave1Locator locator(longWavelength);
    const auto searched = static_cast<std::int32_t>(std::floor(locator.period()));
    QElapsedTimer clock;
    clock.start();
    TimedShot first;
    std::optional<std::int32_t> firstShift;
    pollUntil(
        [&] {
            first = timedShot(*session, clock);
            firstShift = locator.shift(first.shot, 0, searched);
            // Wave 1 stands at shift 0 until the speed takes effect.
            return firstShift.value_or(0) > 0;
        },
        5s);
    if (!firstShift) {
        failure = QStringLiteral("wave 1 does not show at wavelength %1").arg(longWavelength);
        return {};
    }
    TickRate rate;
    rate.usage = usageOver(session->process().pid(), server.pid(), span);
    const TimedShot last = timedShot(*session, clock);
    const std::optional<std::int32_t> lastShift = locator.shift(last.shot, *firstShift, searched);
    if (!lastShift) {
        failure = QStringLiteral("wave 1 cannot be found in the last screenshot");
        return {};
    }
    rate.seconds = last.at - first.at;
    rate.ticks = *lastShift - *firstShift;
    rate.perSecond = static_cast<double>(rate.ticks) / rate.seconds;
    return rate;
}

Usage busyUsage(const QString& program, std::chrono::seconds span, QString& failure)
{
    XvfbServer server;
    std::unique_ptr<KorvalisSession> session;
    if (!startBusy(server, session, program, failure))
        return {};
    return usageOver(session->process().pid(), server.pid(), span);
}

ProjectorUsage projectorUsage(const QString& program, std::chrono::seconds span, QString& failure)
{
    XvfbServer server(QSize(1920, 1080));
    std::unique_ptr<KorvalisSession> session;
    if (!startBusy(server, session, program, failure))
        return {};
    ProjectorUsage usage;
    usage.windowAlone = usageOver(session->process().pid(), server.pid(), span);
    if (!pressKeys(*session, {QStringLiteral("F11")}, failure))
        return {};
    // Left of the main window the screen is black until the view's silver bar
    // covers it.
    const QRect besideWindow(0, 500, 2, 1);
    const bool shown = pollUntil(
        [&] { return session->x().grab(besideWindow).pixel(0, 0) == qRgb(192, 192, 192); }, 5s);
    if (!shown) {
        failure = QStringLiteral("F11 did not open the projector view");
        return {};
    }
    usage.withProjector = usageOver(session->process().pid(), server.pid(), span);
    if (!pressKeys(*session, {QStringLiteral("ctrl+space")}, failure))
        return {};
    usage.withProjectorStopped = usageOver(session->process().pid(), server.pid(), span);
    return usage;
}

StartupSeries startup(const QString& program, int runs, QString& failure)
{
    XvfbServer server;
    if (!server.start()) {
        failure = server.failure();
        return {};
    }
    const XConnection x(server.displayName());
    // A strip at the left of the drawing area: a frame appears at once, whole,
    // and the strip holds a full wavelength of each trace; it is read in a
    // fraction of a millisecond, so that polling hardly slows the start.
    const QRect area = QRect(layout::drawingArea.topLeft(), QSize(startupStripWidth, layout::drawingArea.height()))
                           .translated(layout::windowOnScreen.topLeft());
    StartupSeries series;
    double grabSeconds = 0;
    long grabs = 0;
    for (int run = 0; run < runs; ++run) {
        KorvalisSession session(program, server.displayName());
        QElapsedTimer clock;
        clock.start();
        if (!session.launch()) {
            failure = session.failure();
            return {};
        }
        Startup times;
        const bool shown = pollUntil(
            [&] {
                const double grabStart = seconds(clock);
                const QImage shown = x.grab(area);
                const double grabEnd = seconds(clock);
                grabSeconds += grabEnd - grabStart;
                ++grabs;
                if (!AreaShot(shown).showsFrame()) {
                    times.previousPollMs = 1000 * grabStart;
                    return false;
                }
                times.framePolledMs = 1000 * grabEnd;
                return true;
            },
            readyTimeout, startupPollInterval);
        if (!shown || !session.waitUntilReady(readyTimeout)) {
            failure = QStringLiteral("no frame showed: %1").arg(session.failure());
            return {};
        }
        series.runs.push_back(times);
        session.requestClose();
        session.process().waitForExit(10s);
    }
    series.grabMs = 1000 * grabSeconds / static_cast<double>(grabs);
    return series;
}

} // namespace measure
