#include "wave/Motion.h"

#include "wave/ExtendedMath.h"

namespace wave {

using extended::wrapAdd;
using extended::wrapMul;
using extended::wrapSub;

namespace {

// Moves both offsets by their speeds times factor; wave 2 against wave 1
// unless both travel the same way.
void advance(WaveState& s, std::int32_t direction, std::int32_t factor)
{
    s.motionTicks = wrapAdd(s.motionTicks, factor);
    s.shift1 = wrapAdd(s.shift1, wrapMul(s.speed1, factor));
    const std::int32_t step2 = wrapMul(s.speed2, factor);
    s.shift2 = direction == sameDirection ? wrapAdd(s.shift2, step2) : wrapSub(s.shift2, step2);
}

} // namespace

void tick(WaveState& s, std::int32_t direction) { advance(s, direction, s.running); }

void Fw(WaveState& s, std::int32_t direction) { advance(s, direction, 1); }

void Rev(WaveState& s, std::int32_t direction) { advance(s, direction, -1); }

} // namespace wave
