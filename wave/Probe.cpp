/*
 * Computes what a probe at one column shows: its past rows, by stepping a copy of the state back,
 * and its present deflections.
 */
#include "wave/Probe.h"

#include "wave/ExtendedMath.h"
#include "wave/Motion.h"
#include "wave/Traces.h"


namespace wave {

ProbeSeries probe(const WaveState& s, std::int32_t direction, std::int32_t x0)
{
    ProbeSeries series;
    WaveState back = s;
    // Runs from the newest place down and reads before each Rev, so the last place holds the given
    // state.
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
    const std::int64_t one = tenths(deflection1(s, x0));
    const std::int64_t two = tenths(deflection2(s, x0));
    // Deflections of 1.26 and 1.26 give 13 + 13 = 26, though 2.52 alone would round to 25.
    return {one, two, one + two};
}

} // namespace wave
