#include "Measurements.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

constexpr auto span = 10s;
constexpr int startupRuns = 5;

bool report(const QString& failure)
{
    if (failure.isEmpty())
        return true;
    std::fprintf(stderr, "korvalis_measure: %s\n", qPrintable(failure));
    return false;
}

void printUsage(const measure::Usage& usage)
{
    std::printf("  CPU over %.2f s: program %.1f %% of one core, Xvfb %.1f %%\n", usage.seconds, usage.cpuPercent,
                usage.serverPercent);
    std::printf("  memory at the end: VmRSS %ld KiB, VmHWM %ld KiB\n", usage.residentKiB, usage.peakResidentKiB);
}

bool measureTicks(const QString& program)
{
    QString failure;
    const measure::TickRate rate = measure::tickRate(program, span, failure);
    if (!report(failure))
        return false;
    std::printf("(a) ticks handled: %ld in %.3f s = %.2f per second (target >= 99)\n", rate.ticks, rate.seconds,
                rate.perSecond);
    std::printf("    speed of wave 1 at 1, wavelength 1500, all traces shown\n");
    printUsage(rate.usage);
    return true;
}

bool measureBusy(const QString& program)
{
    QString failure;
    const measure::Usage usage = measure::busyUsage(program, span, failure);
    if (!report(failure))
        return false;
    std::printf("(b) both speeds at 60, resulting trace hidden (a corrective pass in every frame)\n");
    printUsage(usage);
    std::printf("    target: program <= 15 %% of one core\n");
    return true;
}

bool measureStartup(const QString& program)
{
    QString failure;
    measure::StartupSeries series = measure::startup(program, startupRuns, failure);
    if (!report(failure))
        return false;
    std::printf("(c) start to first frame on screen, %d runs (target <= 300 ms):\n", startupRuns);
    for (const measure::Startup& run : series.runs)
        std::printf("  shown by %.1f ms (not yet at %.1f ms)\n", run.framePolledMs, run.previousPollMs);
    std::sort(series.runs.begin(), series.runs.end(),
              [](const auto& a, const auto& b) { return a.framePolledMs < b.framePolledMs; });
    std::printf("  median %.1f ms; one screenshot of a strip of the drawing area takes %.2f ms\n",
                series.runs[series.runs.size() / 2].framePolledMs, series.grabMs);
    return true;
}

bool measureProjector(const QString& program)
{
    QString failure;
    const measure::ProjectorUsage usage = measure::projectorUsage(program, span, failure);
    if (!report(failure))
        return false;
    std::printf("(d) screen 1920 x 1080, settings of (b): the main window alone\n");
    printUsage(usage.windowAlone);
    std::printf("    with the projector view (F11) open\n");
    printUsage(usage.withProjector);
    std::printf("    with the projector view open and the waves stopped (Ctrl+Space)\n");
    printUsage(usage.withProjectorStopped);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KORVALIS_PROGRAM);
    std::printf("Measuring %s\n", qPrintable(program));
    const bool projectorOnly = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--projector");
    if (projectorOnly)
        return measureProjector(program) ? EXIT_SUCCESS : EXIT_FAILURE;
    const bool measured =
        measureTicks(program) && measureBusy(program) && measureStartup(program) && measureProjector(program);
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
