#pragma once

#include "frame/FrameSettings.h"
#include "wave/WaveState.h"

#include <array>
#include <cstdint>

// Everything a frame of the window is drawn from: the bars of both waves
// (the frame turns them into amplitude, divisor and phase), the visibility
// boxes, the travel offsets and the baselines. Two frames with equal inputs
// are the same pixels on the same bitmap.
struct FrameInputs {
    wave::WaveSettings wave1;
    wave::WaveSettings wave2;
    std::array<bool, 3> shown{};
    std::int32_t shift1 = 0;
    std::int32_t shift2 = 0;
    std::int32_t axis1 = 0;
    std::int32_t axis2 = 0;
    std::int32_t axisv = 0;
    std::int32_t reflection = 0;
    std::int32_t endColumn = 0;
    std::int32_t fromRest = 0;
    std::int32_t restShift1 = 0;

    static FrameInputs of(const wave::WaveState& state, const FrameSettings& settings);

    friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
};
