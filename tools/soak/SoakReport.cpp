/*
 * Collects the broken rules of a soak run, decides whether it passed and prints the result.
 * SoakRun fills the counters and memory figures while it runs and adds violations as they are
 * found. The verdict rests on the violation counts and the heap growth; the other figures are only
 * printed.
 */
#include "SoakReport.h"

#include "wave/Timing.h"

#include <cstdio>

namespace {

// The heap may grow by less than this after the warm-up. The resident size
// is printed too, but it keeps pages of freed memory and, in a sanitizer
// build, the allocation stacks that AddressSanitizer records for good.
constexpr long allowedGrowthKilobytes = 2048;
// Broken rules listed; the others are only counted.
constexpr std::size_t listedViolations = 100;

double kilobytesToMegabytes(long kilobytes)
{
    return static_cast<double>(kilobytes) / 1024.0;
}

} // namespace

// Each finding is counted under its bare text, but only the first enters the list, with its time:
// a rule broken at 12.3 and 15.0 s is listed once, as "at 12.3 s: ...", with a count of 2. The
// text must therefore stay the same from one finding to the next for repeats to add up.
void SoakReport::addViolation(double at, const std::string& violation)
{
    if (violationCounts[violation]++ == 0 && violations.size() < listedViolations) {
        char when[32];
        std::snprintf(when, sizeof when, "at %.1f s: ", at);
        violations.push_back(when + violation);
    }
}

bool SoakReport::passed() const
{
    // A heap figure still at -1 was never taken and fails a run whose memory is checked. Growth of
    // 2047 kB passes, 2048 kB fails, and a shrinking heap passes.
    const bool memoryHeld = warmUpHeapKilobytes > 0 && endHeapKilobytes > 0
                            && heapGrowthKilobytes() < allowedGrowthKilobytes;
    return violationCounts.empty() && (memoryHeld || !memoryChecked);
}

void SoakReport::print() const
{
    std::printf("duration:          %.1f s\n", seconds);
    std::printf("ticks handled:     %lld (%.1f per second, nominal %.0f)\n", ticks,
                seconds > 0 ? static_cast<double>(ticks) / seconds : 0.0, wave::ticksPerSecond);
    std::printf("actions:           %lld, events sent: %lld (%.1f per second)\n", steps, events,
                seconds > 0 ? static_cast<double>(events) / seconds : 0.0);
    std::printf("what the tools' hand did:\n");
    for (const auto& [what, count] : actions)
        std::printf("  %7lld  %s\n", count, what.c_str());
    long long broken = 0;
    for (const auto& [violation, count] : violationCounts)
        broken += count;
    std::printf("state checks:      %lld after actions, %d timed; rules broken: %lld times, %zu distinct\n",
                stepChecks, checks, broken, violationCounts.size());
    // The counts are keyed without the time, so the prefix is cut off after the first ": ", which
    // is the one addViolation wrote; a later ": " inside the rule stays. The cut and that prefix
    // must change together, or at() throws.
    for (const std::string& violation : violations)
        std::printf("  %s (%lld times)\n", violation.c_str(),
                    violationCounts.at(violation.substr(violation.find(": ") + 2)));
    std::printf("settings changed:  ");
    // The labels printed below are fixed text, so they hold only while StateCheck::settings()
    // keeps that order.
    for (const int changes : settingChanges)
        std::printf(" %d", changes);
    std::printf("  (checks at which each of bars 1-8, boxes 1-3, groups 1-2, running differed)\n");
    std::printf("RSS at the start:  %ld kB (%.2f MB)\n", startKilobytes, kilobytesToMegabytes(startKilobytes));
    std::printf("RSS after %.0f s:   %ld kB (%.2f MB)\n", warmUpSeconds, warmUpKilobytes,
                kilobytesToMegabytes(warmUpKilobytes));
    std::printf("RSS at the end:    %ld kB (%.2f MB), peak %ld kB\n", endKilobytes, kilobytesToMegabytes(endKilobytes),
                peakKilobytes);
    std::printf("RSS growth:        %+ld kB after the warm-up\n", growthKilobytes());
    std::printf("heap:              %ld kB at the start, %ld kB after the warm-up, %ld kB at the end\n",
                startHeapKilobytes, warmUpHeapKilobytes, endHeapKilobytes);
    if (memoryChecked)
        std::printf("heap growth:       %+ld kB after the warm-up (limit %ld kB)\n", heapGrowthKilobytes(),
                    allowedGrowthKilobytes);
    else
        std::printf("heap growth:       %+ld kB after the warm-up (not checked)\n", heapGrowthKilobytes());
    std::printf("%s\n", passed() ? "PASS" : "FAIL");
}
