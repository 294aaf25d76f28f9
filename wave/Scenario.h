#pragma once

#include "WaveState.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace wave {

// Ready-made set-ups for the lesson, each as the positions of the window's
// controls. Texts are Czech, UTF-8.

struct WaveSettings {
    std::int32_t amplitude;  // 0 ... 100, pixel rows
    std::int32_t wavelength; // 1 ... 1500
    std::int32_t phase;      // 0 ... 100, eighths of a radian
    std::int32_t speed;      // 0 ... 60, pixel columns per tick
};

struct Scenario {
    std::string_view name;    // a menu item
    std::string_view tooltip; // what to watch, with the figures to read off
    WaveSettings wave1;
    WaveSettings wave2;
    std::int32_t direction; // item of the direction group: 0 "proti sobě", 1 "stejným směrem"
    std::int32_t merge;     // item of the merge-mode group: 0 "1, 2, 3", 1 "1+2, 3", 2 "1+2+3"
    bool showOne;           // the visibility boxes of trace 1, trace 2 and the resulting trace
    bool showTwo;
    bool showResult;
};

std::span<const Scenario> scenarios();

// Puts the scenario's parameters, baselines and speeds into the state and
// both offsets to 0, so that the waves start in the relation the scenario
// names; running is left as it is. The window moves its controls to the same
// positions, since it reads them again at every frame.
void applyScenario(WaveState& s, const Scenario& scenario);

} // namespace wave
