#pragma once

#include "wave/DrawingArea.h"
#include "wave/ExtendedReal.h"
#include "wave/WaveState.h"

#include <cstdint>

namespace wave {

// The three traces: trace 1 (wave 1), trace 2 (wave 2) and the resulting
// trace, their sum. A trace is one pixel row per pixel column.
enum class Trace { One, Two, Result };

// The argument of the sine of wave 1 (2) at column x, in radians:
// (x + shift) / div + phase, with x + shift wrapping as 32-bit integers, in
// extended precision exactly as the rows use it. Under reflection wave 1's
// is (x - shift1) / div1 + phase1, and wave 2's is wave 1's at 2L - x, plus
// pi at a fixed end, so that A sin(argument) is each wave's deflection.
extended::Real argument1(const WaveState& s, std::int32_t x);
extended::Real argument2(const WaveState& s, std::int32_t x);

// The deflection of a wave at column x: sin(argument) * amplitude, in
// extended precision, before it is truncated to a row.
extended::Real deflection(std::int32_t x, std::int32_t shift, std::int32_t amplitude, double div, double phase);
// The deflections of wave 1 and wave 2 at column x, as the rows use them
// (under reflection as wave/Reflection.h describes).
extended::Real deflection1(const WaveState& s, std::int32_t x);
extended::Real deflection2(const WaveState& s, std::int32_t x);
// The row of a deflection from the given axis.
std::int32_t rowOf(std::int32_t axis, extended::Real deflection);

std::int32_t row1(const WaveState& s, std::int32_t x);
std::int32_t row2(const WaveState& s, std::int32_t x);
std::int32_t rowv(const WaveState& s, std::int32_t x);

// The rows of all three traces at x, each equal to row1, row2 and rowv, from
// one sine per wave.
struct RowsAt {
    std::int32_t one;
    std::int32_t two;
    std::int32_t result;
};
RowsAt rowsAt(const WaveState& s, std::int32_t x);

std::int32_t row(const WaveState& s, Trace trace, std::int32_t x);
std::int32_t& lastRow(WaveState& s, Trace trace);
std::int32_t axisRow(const WaveState& s, Trace trace);

// Computes a trace: the start row (the row at x = 0) and then the rows of the
// samples x = 0 ... 993 in order. Each row is stored into y1, y2 or yv and then
// handed on, the start row to start(row), each sample to sample(x, row), so
// that a drawing can follow the trace without a buffer.
template <typename Start, typename Sample>
void computeTrace(WaveState& s, Trace trace, Start&& start, Sample&& sample)
{
    std::int32_t& last = lastRow(s, trace);
    last = row(s, trace, 0);
    start(last);
    for (std::int32_t x = 0; x <= lastSample; ++x) {
        last = row(s, trace, x);
        sample(x, last);
    }
}

} // namespace wave
