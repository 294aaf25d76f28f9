#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/ProbeSound.h"
#include "wave/Reflection.h"
#include "wave/StandingWave.h"
#include "wave/TraceRows.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace wave;

namespace {

constexpr std::int32_t end = 700;

// Wave 1 of amplitude 60 and wavelength setting 400 (pi div = 203.1 columns)
// moving 3 columns a tick, reflected at column 700.
WaveState reflected(std::int32_t kind, std::int32_t phase = 3)
{
    WaveState s{};
    params1(s, 60, 400, phase);
    params2(s, 60, 400, phase);
    merge(s, 0);
    setSpeed1(s, 3);
    setSpeed2(s, 3);
    s.running = 1;
    s.reflection = kind;
    s.endColumn = end;
    return s;
}

// Computed apart from the model, in the C library's long double: the
// incident wave travels to the right, its reflection comes from 2L - x.
long double incidentAt(const WaveState& s, long double x)
{
    return s.amp1 * std::sin((x - static_cast<long double>(s.shift1)) / s.div1 + s.phase1);
}

long double resultAt(const WaveState& s, std::int32_t x)
{
    const long double sign = s.reflection == fixedEnd ? -1.0L : 1.0L;
    return incidentAt(s, x) + sign * incidentAt(s, 2.0L * s.endColumn - x);
}

std::int32_t rowOfDeflection(std::int32_t axis, long double deflection)
{
    return axis - static_cast<std::int32_t>(std::trunc(deflection));
}

} // namespace

// At a fixed end the resulting row at L is the baseline at every tick, to
// the bit; at a free end it is twice wave 1's deflection there. Every other
// column on the near side agrees with the separate computation within a row.
TEST(Reflection, ResultAtTheEndAndAlongTheStringAgreesWithTheory)
{
    for (const std::int32_t kind : {fixedEnd, freeEnd}) {
        SCOPED_TRACE(kind == fixedEnd ? "fixed end" : "free end");
        WaveState s = reflected(kind);
        int farOff = 0;
        for (int t = 0; t < 2000; ++t) {
            tick(s, towardsEachOther);
            const TraceRows rows(s);
            const std::int32_t atEnd = rows.of(Trace::Result)[end];
            ASSERT_EQ(atEnd, rowv(s, end));
            if (kind == fixedEnd)
                ASSERT_EQ(atEnd, s.axisv) << "tick " << t;
            else
                ASSERT_EQ(atEnd, rowOf(s.axisv, 2 * deflection1(s, end))) << "tick " << t;
            if (t % 50 == 0)
                for (std::int32_t x = 0; x <= end; ++x)
                    farOff += std::abs(rows.of(Trace::Result)[static_cast<std::size_t>(x)] -
                                       rowOfDeflection(s.axisv, resultAt(s, x))) > 1;
        }
        EXPECT_EQ(farOff, 0);
        EXPECT_LE(std::abs(rowv(s, end) - rowOfDeflection(s.axisv, resultAt(s, end))), 1);
    }
}

// Past the end, where nothing is drawn, the traces keep their rows at the
// end, so that no line turns at the edge of the shade.
TEST(Reflection, PastTheEndTheTracesKeepTheirRowsAtTheEnd)
{
    for (const std::int32_t kind : {fixedEnd, freeEnd}) {
        WaveState s = reflected(kind);
        s.shift1 = 1234;
        const RowsAt atEnd = rowsAt(s, end);
        EXPECT_NE(atEnd.one, s.axis1);
        for (std::int32_t x = end + 1; x <= lastSample; ++x) {
            const RowsAt rows = rowsAt(s, x);
            ASSERT_EQ(rows.one, atEnd.one);
            ASSERT_EQ(rows.two, atEnd.two);
            ASSERT_EQ(rows.result, atEnd.result);
        }
    }
}

// The nodes of a fixed end and the antinodes of a free end stand at
// L - k lambda / 2, each found within half a column; the picture's
// resulting row at a node column stays within a row of the baseline, and
// the probe's sound there is (nearly) silent while at an antinode it is
// twice the amplitude.
TEST(Reflection, NodesAndAntinodesStandWhereTheoryPutsThem)
{
    for (const std::int32_t kind : {fixedEnd, freeEnd}) {
        SCOPED_TRACE(kind == fixedEnd ? "fixed end" : "free end");
        WaveState s = reflected(kind);
        const std::optional<StandingWave> standing = standingWave(s, towardsEachOther);
        ASSERT_TRUE(standing);
        const long double halfWavelength = std::acos(-1.0L) * s.div1;
        EXPECT_NEAR(standing->nodeDistance, static_cast<double>(halfWavelength), 1e-9);
        const auto& atEnd = kind == fixedEnd ? standing->nodes : standing->antinodes;
        const auto& between = kind == fixedEnd ? standing->antinodes : standing->nodes;
        const int count = static_cast<int>(std::floor(end / halfWavelength + 0.5L)) + 1;
        ASSERT_EQ(static_cast<int>(atEnd.size()), count);
        ASSERT_EQ(static_cast<int>(between.size()), count - 1 + (end - (count - 1) * halfWavelength >= halfWavelength / 2 ? 1 : 0));
        for (int k = 0; k < count; ++k)
            EXPECT_LE(std::fabs(atEnd[static_cast<std::size_t>(count - 1 - k)] - (end - k * halfWavelength)), 0.5L) << k;
        for (std::size_t i = 0; i < between.size(); ++i)
            EXPECT_LE(std::fabs(between[between.size() - 1 - i] - (end - (i + 0.5L) * halfWavelength)), 0.5L) << i;
        const auto& nodes = standing->nodes;
        const auto& antinodes = standing->antinodes;
        for (int t = 0; t < 300; ++t) {
            tick(s, towardsEachOther);
            for (const std::int32_t x : nodes)
                ASSERT_LE(std::abs(rowv(s, x) - s.axisv), 1) << "node " << x << " tick " << t;
            for (const std::int32_t x : nodes)
                ASSERT_LT(loudness(probeSound(s, towardsEachOther, x, Trace::Result)), 2.0);
            for (const std::int32_t x : antinodes)
                ASSERT_GT(loudness(probeSound(s, towardsEachOther, x, Trace::Result)), 118.0);
        }
    }
}

// From rest the incident wave deflects only up to its front, which moves
// with wave 1's offset (so a step back takes it back); the reflection
// appears only once the front has passed the end, from 2L - front on.
TEST(Reflection, FromRestTheReflectionAppearsWhenTheFrontReachesTheEnd)
{
    WaveState s = reflected(fixedEnd, 0);
    s.fromRest = 1;
    s.restShift1 = 0;
    const auto anyDeflection = [&s](auto deflectionAt, std::int32_t from, std::int32_t to) {
        for (std::int32_t x = from; x <= to; ++x)
            if (deflectionAt(s, x) != 0)
                return true;
        return false;
    };
    const auto one = [](const WaveState& w, std::int32_t x) { return deflection1(w, x); };
    const auto two = [](const WaveState& w, std::int32_t x) { return deflection2(w, x); };
    for (int t = 0; t < 200; ++t)
        tick(s, towardsEachOther);
    ASSERT_EQ(frontColumn(s), 600);
    EXPECT_TRUE(anyDeflection(one, 0, 600));
    EXPECT_FALSE(anyDeflection(one, 601, lastSample));
    EXPECT_FALSE(anyDeflection(two, 0, lastSample));
    for (int t = 0; t < 50; ++t)
        tick(s, towardsEachOther);
    ASSERT_EQ(frontColumn(s), 750);
    EXPECT_FALSE(anyDeflection(two, 0, 2 * end - 750 - 1));
    EXPECT_TRUE(anyDeflection(two, 2 * end - 750, end));
    for (int t = 0; t < 50; ++t)
        Rev(s, towardsEachOther);
    EXPECT_EQ(frontColumn(s), 600);
    EXPECT_FALSE(anyDeflection(two, 0, lastSample));
    for (int t = 0; t < 300; ++t)
        Rev(s, towardsEachOther);
    EXPECT_LT(frontColumn(s), 0);
    EXPECT_FALSE(anyDeflection(one, 0, lastSample));
}

// From rest the probe hears a wave only once its front has come to the
// probe: nothing before the incident front, the incident wave alone until
// its reflection has come back from the end, then both, as the picture
// shows them; Rev takes them away again.
TEST(Reflection, FromRestTheProbeHearsEachWaveOnceItsFrontIsThere)
{
    WaveState s = reflected(fixedEnd, 0);
    s.fromRest = 1;
    s.restShift1 = 0;
    constexpr std::int32_t probe = 500;
    const auto heard = [&s] {
        const SoundTick tick = probeSound(s, towardsEachOther, probe, Trace::Result, 440);
        return std::pair{tick.tones[0].amplitude > 0, tick.tones[1].amplitude > 0};
    };
    const struct {
        int ticks;
        bool one;
        bool two;
    } steps[] = {
        {100, false, false}, // the front at 300
        {100, true, false},  // at 600: past the probe, not yet at the end
        {96, true, false},   // at 888: reflected at 700, back only as far as 512
        {5, true, true},     // at 903: its reflection has passed the probe
    };
    for (const auto& step : steps) {
        for (int t = 0; t < step.ticks; ++t)
            tick(s, towardsEachOther);
        const auto [one, two] = heard();
        EXPECT_EQ(one, step.one) << "front at " << frontColumn(s);
        EXPECT_EQ(two, step.two) << "front at " << frontColumn(s);
        EXPECT_EQ(one, deflection1(s, probe) != 0) << "what is heard is what the picture shows";
    }
    for (int t = 0; t < 250; ++t)
        Rev(s, towardsEachOther);
    EXPECT_EQ(heard(), (std::pair{false, false})) << "front at " << frontColumn(s);
}
