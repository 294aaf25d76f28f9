#pragma once

#include <QtGlobal>

// What the kernel counts for a running process, read from /proc.
class ProcessUsage {
public:
    explicit ProcessUsage(qint64 pid);

    // Processor time used so far, user and system together, in seconds.
    double cpuSeconds() const;
    // Resident memory now and at its highest, in KiB.
    long residentKiB() const;
    long peakResidentKiB() const;

private:
    long statusField(const char* name) const;

    qint64 pid_;
};
