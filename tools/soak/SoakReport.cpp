/*
 * Judges and prints the figures of a soak run. print() lists them and takes its last line from
 * passed(), so the printed verdict and the returned one agree.
 */
#include "SoakReport.h"

#include "wave/Timing.h"

#include <cstdio>

namespace {

// Resident memory may grow by less than this after the warm-up.
constexpr long allowedGrowthKilobytes = 2048;

double kilobytesToMegabytes(long kilobytes)
{
    return static_cast<double>(kilobytes) / 1024.0;
}

} // namespace

bool SoakReport::passed() const
{
    // A reading of -1 means that no memory figure was obtained. Without the tests for positive
    // values, two such readings would count as a growth of 0 and pass. A growth of exactly 2048 kB
    // fails.
    return violations.empty() && warmUpKilobytes > 0 && endKilobytes > 0
           && growthKilobytes() < allowedGrowthKilobytes;
}

void SoakReport::print() const
{
    std::printf("duration:          %.1f s\n", seconds);
    // The rate is printed as 0 for a run of no length, which avoids a division by zero.
    std::printf("ticks handled:     %lld (%.1f per second, nominal %.0f)\n", ticks,
                seconds > 0 ? static_cast<double>(ticks) / seconds : 0.0, wave::ticksPerSecond);
    std::printf("events sent:       %lld (%.1f per second)\n", events,
                seconds > 0 ? static_cast<double>(events) / seconds : 0.0);
    std::printf("state checks:      %d, violations: %zu\n", checks, violations.size());
    for (const std::string& violation : violations)
        std::printf("  %s\n", violation.c_str());
    std::printf("settings changed:  ");
    for (const int changes : settingChanges)
        std::printf(" %d", changes);
    std::printf("  (checks at which each of bars 1-8, boxes 1-3, groups 1-2, running differed)\n");
    std::printf("RSS after %.0f s:   %ld kB (%.2f MB)\n", warmUpSeconds, warmUpKilobytes,
                kilobytesToMegabytes(warmUpKilobytes));
    std::printf("RSS at the end:    %ld kB (%.2f MB), peak %ld kB\n", endKilobytes, kilobytesToMegabytes(endKilobytes),
                peakKilobytes);
    // The sign is printed for growth as well, to set it apart from shrinkage.
    std::printf("RSS growth:        %+ld kB (limit %ld kB)\n", growthKilobytes(), allowedGrowthKilobytes);
    std::printf("%s\n", passed() ? "PASS" : "FAIL");
}
