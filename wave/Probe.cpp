#include "wave/Probe.h"

#include "wave/ExtendedMath.h"
#include "wave/Motion.h"
#include "wave/Traces.h"


namespace wave {

ProbeSeries probe(const WaveState& s, std::int32_t direction, std::int32_t x0)
{
    ProbeSeries series;
    WaveState back = s;
    for (std::size_t i = probeTicks; i-- > 0;) {
        const RowsAt rows = rowsAt(back, x0);
        series.one[i] = rows.one;
        series.two[i] = rows.two;
        series.result[i] = rows.result;
        Rev(back, direction);
    }
    return series;
}

ProbeReadout probeReadout(const WaveState& s, std::int32_t x0)
{
    const auto tenths = [](extended::Real deflection) { return extended::roundAwayToInt64(deflection * 10); };
    const std::int64_t one = tenths(deflection(x0, s.shift1, s.amp1, s.div1, s.phase1));
    const std::int64_t two = tenths(deflection(x0, s.shift2, s.amp2, s.div2, s.phase2));
    return {one, two, one + two};
}

} // namespace wave
