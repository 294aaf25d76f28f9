/*
 * Computes the traces column by column: an argument becomes a sine, the sine a deflection, and the
 * deflection a row measured from the trace's axis. Without reflection the two waves are
 * independent. Under reflection both come from wave 1's parameters, wave 2 being the incident wave
 * read at a mirrored column, and neither shows where the incident wave has not arrived.
 */
#include "wave/Traces.h"

#include "wave/ExtendedMath.h"
#include "wave/Reflection.h"
#include "wave/TraceArithmetic.h"

#include <algorithm>

namespace wave {

namespace {

extended::Real argument(std::int32_t x, std::int32_t shift, double div, double phase)
{
    return argumentIn<extended::Real>(x, shift, div, phase);
}

// Under reflection wave 1 travels the other way: its offset counts to the right.
std::int32_t incidentShift(const WaveState& s) { return extended::wrapSub(0, s.shift1); }

// The incident wave at column x, continued past the end.
extended::Real incident(const WaveState& s, std::int32_t x)
{
    if (!incidentArrived(s, x))
        return extended::Real(0);
    return deflection(x, incidentShift(s), s.amp1, s.div1, s.phase1);
}

} // namespace

// The wrapping difference stays right when shift1 passes the 32-bit limit after the start from
// rest.
std::int32_t frontColumn(const WaveState& s) { return extended::wrapSub(s.shift1, s.restShift1); }

bool incidentArrived(const WaveState& s, std::int32_t x)
{
    if (s.fromRest == 0)
        return true;
    const std::int32_t front = frontColumn(s);
    // A negative front means that the wave has not yet entered, so no column counts as reached.
    return front >= 0 && x <= front;
}

std::int32_t mirroredColumn(const WaveState& s, std::int32_t x)
{
    // The column the incident wave would have reached without the end: with the end at 100, column
    // 30 maps to 170, which is 100 columns out and 70 back.
    return extended::wrapSub(extended::wrapMul(2, s.endColumn), x);
}

extended::Real deflection1(const WaveState& s, std::int32_t x)
{
    if (!reflects(s))
        return deflection(x, s.shift1, s.amp1, s.div1, s.phase1);
    // Columns beyond the end repeat the deflection at the end, so the trace runs flat there.
    return incident(s, std::min(x, s.endColumn));
}

extended::Real deflection2(const WaveState& s, std::int32_t x)
{
    if (!reflects(s))
        return deflection(x, s.shift2, s.amp2, s.div2, s.phase2);
    // Clamping comes before mirroring, so columns past the end also read the end itself. There
    // both waves use the same incident value, and the sum is zero at a fixed end and doubled
    // otherwise.
    const extended::Real reflected = incident(s, mirroredColumn(s, std::min(x, s.endColumn)));
    return s.reflection == fixedEnd ? -reflected : reflected;
}

extended::Real deflection(std::int32_t x, std::int32_t shift, std::int32_t amplitude, double div, double phase)
{
    return deflectionIn<extended::Real>(x, shift, amplitude, div, phase);
}

// Rows grow downwards: a deflection, truncated toward zero, lies above the axis.
std::int32_t rowOf(std::int32_t axis, extended::Real deflection)
{
    // With the axis at 100, a deflection of 2.7 gives row 98 and one of -2.7 gives row 102.
    return extended::wrapSub(axis, extended::truncate(deflection));
}

extended::Real argument1(const WaveState& s, std::int32_t x)
{
    // Unlike deflection1, this neither clamps x at the end nor asks whether the wave has arrived.
    return reflects(s) ? argument(x, incidentShift(s), s.div1, s.phase1) : argument(x, s.shift1, s.div1, s.phase1);
}

extended::Real argument2(const WaveState& s, std::int32_t x)
{
    if (!reflects(s))
        return argument(x, s.shift2, s.div2, s.phase2);
    const extended::Real reflected = argument(mirroredColumn(s, x), incidentShift(s), s.div1, s.phase1);
    return s.reflection == fixedEnd ? reflected + extended::pi : reflected;
}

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
    // The reference points into s, so computeTrace stores each row in the state by assigning
    // through it.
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
