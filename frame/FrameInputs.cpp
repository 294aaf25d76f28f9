#include "frame/FrameInputs.h"

using wave::Trace;

namespace {

// A frame draws from the bars of amplitude, wavelength and phase; the speed
// moves the waves only through the offsets.
wave::WaveSettings drawnFrom(wave::WaveSettings bars)
{
    bars.speed = 0;
    return bars;
}

} // namespace

FrameInputs FrameInputs::of(const wave::WaveState& state, const FrameSettings& settings)
{
    return {drawnFrom(settings.wave1()),
            drawnFrom(settings.wave2()),
            {settings.isShown(Trace::One), settings.isShown(Trace::Two), settings.isShown(Trace::Result)},
            state.shift1,
            state.shift2,
            state.axis1,
            state.axis2,
            state.axisv,
            state.reflection,
            state.endColumn,
            state.fromRest,
            state.restShift1};
}
