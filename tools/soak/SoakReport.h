#pragma once

#include <string>
#include <vector>

// What a soak run found.
struct SoakReport {
    long long ticks = 0;
    long long events = 0;
    double seconds = 0;
    double warmUpSeconds = 0;
    long warmUpKilobytes = -1;
    long endKilobytes = -1;
    long peakKilobytes = -1;
    int checks = 0;
    // For each setting, at how many checks it differed from the check before.
    std::vector<int> settingChanges;
    std::vector<std::string> violations;

    long growthKilobytes() const { return endKilobytes - warmUpKilobytes; }
    bool passed() const;
    void print() const;
};
