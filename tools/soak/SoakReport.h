#pragma once

#include <map>
#include <string>
#include <vector>

// What a soak run found.
struct SoakReport {
    long long ticks = 0;
    long long events = 0;
    long long steps = 0;
    double seconds = 0;
    double warmUpSeconds = 0;
    long startKilobytes = -1;
    long warmUpKilobytes = -1;
    long endKilobytes = -1;
    long peakKilobytes = -1;
    // The heap held (ResidentMemory.h), at the same moments, each the least
    // of the minute before.
    long startHeapKilobytes = -1;
    long warmUpHeapKilobytes = -1;
    long endHeapKilobytes = -1;
    bool memoryChecked = true;
    int checks = 0;
    long long stepChecks = 0;
    // For each setting, at how many checks it differed from the check before.
    std::vector<int> settingChanges;
    // How often the tools' monkey did each kind of thing.
    std::map<std::string, long long> actions;
    // Each broken rule once, with when it was first found, and how often it was found.
    std::vector<std::string> violations;
    std::map<std::string, long long> violationCounts;

    void addViolation(double at, const std::string& violation);
    long growthKilobytes() const { return endKilobytes - warmUpKilobytes; }
    long heapGrowthKilobytes() const { return endHeapKilobytes - warmUpHeapKilobytes; }
    bool passed() const;
    void print() const;
};
