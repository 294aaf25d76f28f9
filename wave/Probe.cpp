#include "Probe.h"

#include "Motion.h"
#include "Traces.h"

ProbeSeries probe(const WaveState& s, std::int32_t direction, std::int32_t x0)
{
    ProbeSeries series;
    WaveState back = s;
    for (std::size_t i = probeTicks; i-- > 0;) {
        series.one[i] = row1(back, x0);
        series.two[i] = row2(back, x0);
        series.result[i] = rowv(back, x0);
        Rev(back, direction);
    }
    return series;
}
