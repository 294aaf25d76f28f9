#include "wave/Traces.h"

#include "wave/ExtendedMath.h"
#include "wave/TraceArithmetic.h"

namespace wave {

namespace {

extended::Real argument(std::int32_t x, std::int32_t shift, double div, double phase)
{
    return argumentIn<extended::Real>(x, shift, div, phase);
}

extended::Real deflection1(const WaveState& s, std::int32_t x)
{
    return deflection(x, s.shift1, s.amp1, s.div1, s.phase1);
}

extended::Real deflection2(const WaveState& s, std::int32_t x)
{
    return deflection(x, s.shift2, s.amp2, s.div2, s.phase2);
}

} // namespace

extended::Real deflection(std::int32_t x, std::int32_t shift, std::int32_t amplitude, double div, double phase)
{
    return deflectionIn<extended::Real>(x, shift, amplitude, div, phase);
}

// Rows grow downwards: a deflection, truncated toward zero, lies above the axis.
std::int32_t rowOf(std::int32_t axis, extended::Real deflection)
{
    return extended::wrapSub(axis, extended::truncate(deflection));
}

extended::Real argument1(const WaveState& s, std::int32_t x) { return argument(x, s.shift1, s.div1, s.phase1); }

extended::Real argument2(const WaveState& s, std::int32_t x) { return argument(x, s.shift2, s.div2, s.phase2); }

std::int32_t row1(const WaveState& s, std::int32_t x)
{
    return rowOf(s.axis1, deflection1(s, x));
}

std::int32_t row2(const WaveState& s, std::int32_t x)
{
    return rowOf(s.axis2, deflection2(s, x));
}

// The sum is truncated once, so it may differ by a row from the sum of the
// truncated deflections of traces 1 and 2.
std::int32_t rowv(const WaveState& s, std::int32_t x)
{
    return rowOf(s.axisv, deflection1(s, x) + deflection2(s, x));
}

RowsAt rowsAt(const WaveState& s, std::int32_t x)
{
    const extended::Real p1 = deflection1(s, x);
    const extended::Real p2 = deflection2(s, x);
    return {rowOf(s.axis1, p1), rowOf(s.axis2, p2), rowOf(s.axisv, p1 + p2)};
}

std::int32_t row(const WaveState& s, Trace trace, std::int32_t x)
{
    switch (trace) {
    case Trace::One: return row1(s, x);
    case Trace::Two: return row2(s, x);
    case Trace::Result: break;
    }
    return rowv(s, x);
}

std::int32_t& lastRow(WaveState& s, Trace trace)
{
    switch (trace) {
    case Trace::One: return s.y1;
    case Trace::Two: return s.y2;
    case Trace::Result: break;
    }
    return s.yv;
}

std::int32_t axisRow(const WaveState& s, Trace trace)
{
    switch (trace) {
    case Trace::One: return s.axis1;
    case Trace::Two: return s.axis2;
    case Trace::Result: break;
    }
    return s.axisv;
}

} // namespace wave
