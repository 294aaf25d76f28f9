#pragma once

#include <cstdint>

namespace wave {

// The one simulation record: the parameters of both waves, the baselines of
// the three traces, the last computed rows, the travel offsets, the speeds and
// the run flag. Rows count from the top of the 993 x 545 drawing area,
// columns from its left edge. Integer fields wrap modulo 2^32.
struct WaveState {
    double div1 = 0;       // pixel columns per radian of wave 1
    double div2 = 0;
    std::int32_t amp1 = 0; // pixel rows
    std::int32_t amp2 = 0;
    double phase1 = 0;     // radians
    double phase2 = 0;
    std::int32_t axis1 = 0; // baseline rows
    std::int32_t axis2 = 0;
    std::int32_t axisv = 0;
    std::int32_t y1 = 0;    // the row of each trace computed last
    std::int32_t y2 = 0;
    std::int32_t yv = 0;
    std::int32_t shift1 = 0; // travel offsets, pixel columns
    std::int32_t shift2 = 0;
    std::int32_t speed1 = 0; // travel per tick, pixel columns
    std::int32_t speed2 = 0;
    std::int32_t running = 0; // 1 while the waves move, 0 while they stand
    // Ticks of motion: one more for each running tick and each step
    // forward, one less for each step back (the stopwatch counts them).
    std::int32_t motionTicks = 0;
    // Reflection at an end (wave/Reflection.h): while reflection is not
    // noReflection, wave 1 travels to the right towards the end at column
    // endColumn and wave 2 is its reflection there. With fromRest, wave 1 has
    // come in from the left edge since its offset was restShift1.
    std::int32_t reflection = 0;
    std::int32_t endColumn = 0;
    std::int32_t fromRest = 0;
    std::int32_t restShift1 = 0;
};

} // namespace wave
