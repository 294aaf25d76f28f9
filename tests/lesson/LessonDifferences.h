/*
 * Counts the places in which two lesson set-ups differ, by laying each out as a list of numbers in
 * one fixed order and comparing the lists place by place.
 */
#pragma once

#include "lesson/LessonSetup.h"

#include <cstdint>
#include <vector>

// How many of the set-up's values differ.
inline int differences(const LessonSetup& a, const LessonSetup& b)
{
    const auto values = [](const LessonSetup& l) {
        const wave::Setup& s = l.setup;
        // An empty optional stands as -1, so a probe column of 321 against none counts as one
        // difference. A value missing from this list is not compared.
        return std::vector<std::int64_t>{s.wave1.amplitude, s.wave1.wavelength, s.wave1.phase, s.wave1.speed,
                                         s.wave2.amplitude, s.wave2.wavelength, s.wave2.phase, s.wave2.speed,
                                         s.direction,       s.baselines,       s.shown[0],    s.shown[1],
                                         s.shown[2],        s.running,         l.shift1,      l.shift2,
                                         l.palette,         l.envelope,        l.probeColumn.value_or(-1),
                                         l.reflection,      l.endColumn,       l.markerA.value_or(-1),
                                         l.markerB.value_or(-1), l.stopwatchTicks.value_or(-1), l.stopwatchRunning};
    };
    const std::vector<std::int64_t> x = values(a);
    const std::vector<std::int64_t> y = values(b);
    int count = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        count += x[i] != y[i];
    return count;
}

