/*
 * Fills the series from its newest entry to its oldest, stepping its own copy of the state back
 * once after each reading.
 */
#include "wave/Probe.h"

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

} // namespace wave
