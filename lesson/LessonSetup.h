#pragma once

#include "picture/TracePalette.h"
#include "wave/DrawingArea.h"
#include "wave/Reflection.h"
#include "wave/Setup.h"

#include <cstdint>
#include <optional>

// Everything that makes a lesson's picture, as plain values: the bars and
// groups of the window, the travel offsets that no control sets, and the
// tools on the picture (palette, envelope, probe).
struct LessonSetup {
    wave::Setup setup = wave::startSetup;
    std::int32_t shift1 = 0;
    std::int32_t shift2 = 0;
    TracePalette::Kind palette = TracePalette::Standard;
    bool envelope = false;
    std::optional<std::int32_t> probeColumn; // none while there is no probe
    // Since version 2: reflection at an end (wave/Reflection.h), none at first.
    std::int32_t reflection = wave::noReflection;
    std::int32_t endColumn = wave::startEndColumn;
    // Since version 2: the measuring markers' columns (none while they are
    // off) and the stopwatch (its ticks while it is shown, and whether it runs).
    std::optional<std::int32_t> markerA;
    std::optional<std::int32_t> markerB;
    std::optional<std::int32_t> stopwatchTicks;
    bool stopwatchRunning = false;

    friend bool operator==(const LessonSetup&, const LessonSetup&) = default;
};

// The columns a probe can stand in.
inline constexpr wave::ControlRange probeRange{0, wave::areaWidth - 1};
