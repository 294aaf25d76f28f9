/*
 * Gathers the bar positions, visibility flags, shifts and axes that a frame is drawn from into one
 * value, in member order.
 */
#include "FrameInputs.h"

using wave::Trace;

FrameInputs FrameInputs::of(const wave::WaveState& state, const FrameSettings& settings)
{
    return {settings.wave1(),
            settings.wave2(),
            {settings.isShown(Trace::One), settings.isShown(Trace::Two), settings.isShown(Trace::Result)},
            state.shift1,
            state.shift2,
            state.axis1,
            state.axis2,
            state.axisv};
}
