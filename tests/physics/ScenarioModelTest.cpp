// The ready-made set-ups as the program applies them, checked on the rows
// of the model over 2,000 ticks and against the figures of their tooltips.
#include "wave/Envelope.h"
#include "physics/PhysicsTools.h"
#include "physics/ScenarioMenu.h"
#include "physics/ScenarioTexts.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"
#include "wave/ExtendedMath.h"
#include "wave/Motion.h"
#include "wave/Scenario.h"
#include "wave/StandingWave.h"
#include "wave/Timing.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

using namespace wave;

namespace {

// The state as the program leaves it when the set-up is chosen from the
// menu and the next frame is drawn.
WaveState chosen(const Scenario& scenario)
{
    // Declared before the window that works on it, so the state is still alive when the window is
    // destroyed on return.
    WaveState s{};
    WaveWindow window(s);
    window.startUp();
    window.host().install({&ToolHost::make<PhysicsTools>});
    const auto* tools = &window.host().tool<PhysicsTools>();
    // The index is the distance from the first element, so the argument must be an element of
    // scenarios() itself; with a copy the subtraction would mean nothing. The same index then
    // picks the menu action, which relies on the menu listing the set-ups in the order of
    // scenarios(), with nothing before them.
    const auto index = &scenario - scenarios().data();
    tools->scenarioMenu()->actions().at(static_cast<qsizetype>(index))->trigger();
    window.drawFrame();
    return s;
}

constexpr std::int32_t columns = wave::areaWidth;
constexpr std::int32_t areaRows = wave::areaHeight;
constexpr int ticks = 2000;

// What a run has to show, kept apart from ScenarioKind: the value selects the check made at each
// tick, the check made after the last one, and the figures looked up in the tooltip.
enum class Effect { Constructive, Destructive, Standing, PartialStanding, Beats, SameDirectionSpeeds };

// A number as the tooltips write it: a decimal comma.
std::string czech(double value, int decimals)
{
    char text[32];
    // Rounds to the given number of decimals before the point is replaced: 0.756 with two decimals
    // gives "0.76" and then "0,76".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Local minima of f over the indices 1 ... n - 2.
template <typename F>
std::vector<std::int32_t> minima(std::int32_t n, F&& f)
{
    std::vector<extended::Real> v;
    for (std::int32_t i = 0; i < n; ++i)
        v.push_back(f(i));
    std::vector<std::int32_t> found;
    // Strict on the left and not on the right, so a flat bottom counts once, at its first index:
    // 3, 1, 1, 2 gives index 1 only. The two end values are never reported, because one neighbour
    // is unknown.
    for (std::int32_t i = 1; i + 1 < n; ++i)
        if (v[i] < v[i - 1] && v[i] <= v[i + 1])
            found.push_back(i);
    return found;
}

void expectSpacing(const std::vector<std::int32_t>& at, double period, std::size_t atLeast, const std::string& what)
{
    // Without a least count, an empty list or a single position would pass, since the loop below
    // would have no gap to compare.
    ASSERT_GE(at.size(), atLeast) << what;
    // Positions are whole numbers while the period need not be: for 62.8, gaps of 62 and 63 pass
    // and 64 fails.
    for (std::size_t i = 1; i < at.size(); ++i)
        ASSERT_NEAR(at[i] - at[i - 1], period, 1.0) << what;
}

// Observes one scenario over its ticks: the resulting trace stays inside
// the area and inside its envelope of the moment, and the effect the
// scenario names shows in its rows.
class ScenarioRun {
public:
    // The scenario is kept by reference and handed on to chosen(), so it must outlive the run and
    // be an element of scenarios().
    ScenarioRun(const Scenario& scenario, Effect effect) : scenario(scenario), effect(effect)
    {
        s = chosen(scenario);
        a1 = scenario.setup.wave1.amplitude;
        a2 = scenario.setup.wave2.amplitude;
    }

    void run()
    {
        for (int t = 0; t < ticks; ++t) {
            // The motion is advanced directly on the state, without a window; the frame is
            // computed afterwards, so all checks of a pass see the same tick.
            tick(s, scenario.setup.direction);
            computeFrame();
            checkArea();
            checkEffect();
            envelopeAtProbe.push_back(frame.envelope[probeColumn]);
            // A failed ASSERT leaves only the helper it stands in. Stopping here keeps one failure
            // from repeating over the remaining ticks and keeps checkOverTime() from judging an
            // incomplete record.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        checkOverTime();
    }

private:
    static constexpr std::int32_t probeColumn = 400;

    // The rows and the envelope of every column, computed once a tick.
    void computeFrame()
    {
        // Emptied first because the loop appends; otherwise index x would go on reading the rows
        // of the first tick.
        frame = {};
        for (std::int32_t x = 0; x < columns; ++x) {
            frame.result.push_back(rowv(s, x));
            frame.envelope.push_back(envelope(s, x));
        }
    }

    // Rows count downwards, so a trace above its baseline has a positive deflection: baseline 300
    // and row 280 give 20.
    std::int32_t deflection(std::int32_t x) const { return s.axisv - frame.result[x]; }

    void checkArea()
    {
        for (std::int32_t x = 0; x < columns; ++x) {
            const EnvelopeRows band = bandRows(s.axisv, frame.envelope[x]);
            const std::int32_t r = frame.result[x];
            // One row of tolerance on either side allows for the rounding of the trace and of the
            // band to whole rows.
            ASSERT_TRUE(r >= band.upper - 1 && r <= band.lower + 1) << "x " << x;
            ASSERT_TRUE(r >= 0 && r < areaRows) << "x " << x << " row " << r;
        }
    }

    void checkEffect()
    {
        switch (effect) {
        case Effect::Constructive: return checkConstructive();
        case Effect::Destructive: return checkDestructive();
        case Effect::Standing:
        case Effect::PartialStanding: return checkStanding();
        case Effect::Beats: return checkBeatsInSpace();
        case Effect::SameDirectionSpeeds: return checkSwellingAsAWhole();
        }
    }

    void checkConstructive()
    {
        std::int32_t most = 0;
        for (std::int32_t x = 0; x < columns; ++x)
            most = std::max(most, std::abs(deflection(x)));
        // The peak has to be in the area at every tick, not just at some: amplitudes 40 and 30
        // need a largest deflection of 69 to 71 each time.
        ASSERT_NEAR(most, a1 + a2, 1);
    }

    void checkDestructive()
    {
        // Phase positions count eighths of a radian, so a difference of 25 is 3.125, just short of
        // half a turn.
        const double delta = (scenario.setup.wave2.phase - scenario.setup.wave1.phase) / 8.0;
        // Amplitude of the sum of two waves of equal wavelength that differ in phase by delta.
        // With both amplitudes 40 and delta 3.125 it is about 0.66, so no column may deflect by
        // more than 1 row.
        const double rest = std::sqrt(a1 * a1 + a2 * a2 + 2.0 * a1 * a2 * std::cos(delta));
        for (std::int32_t x = 0; x < columns; ++x)
            ASSERT_LE(std::abs(deflection(x)), rest + 1) << "x " << x;
    }

    void checkStanding()
    {
        const auto standing = standingWave(s, scenario.setup.direction);
        ASSERT_TRUE(standing);
        expectSpacing(standing->nodes, standing->nodeDistance, 2, "nodes");
        expectSpacing(standing->antinodes, standing->nodeDistance, 2, "antinodes");
        // At a node the waves oppose each other and leave the difference of their amplitudes, so
        // one bound serves both standing effects: 40 and 40 allow 1 row, 45 and 20 allow 26.
        for (const std::int32_t x : standing->nodes)
            ASSERT_LE(std::abs(deflection(x)), std::abs(a1 - a2) + 1) << "node " << x;
        // Sized on the first tick only; later ticks must keep the maxima gathered so far.
        if (widest.empty())
            widest.assign(columns, 0);
        for (std::int32_t x = 0; x < columns; ++x) {
            const EnvelopeRows band = standingEnvelopeRows(s, x);
            const std::int32_t r = frame.result[x];
            ASSERT_TRUE(r >= band.upper - 1 && r <= band.lower + 1) << "x " << x;
            // The band limits the trace from above at each tick; this maximum lets checkOverTime()
            // demand that the limit is also reached.
            widest[x] = std::max(widest[x], std::abs(deflection(x)));
        }
    }

    // Equal wavelengths: the envelope is the same at every column.
    void checkSwellingAsAWhole()
    {
        for (std::int32_t x = 1; x < columns; ++x)
            ASSERT_NEAR(static_cast<double>(frame.envelope[x]), static_cast<double>(frame.envelope[0]), 1e-6) << "x " << x;
    }

    void checkBeatsInSpace()
    {
        // Each wave advances by 1/div radians a column, so the envelope repeats after 2π divided
        // by the difference. Divisors 10 and 12 differ by 1/60, giving about 377 columns. Equal
        // divisors would leave no finite period, so this check suits only waves of different
        // wavelengths.
        const long double k = std::fabs(1 / static_cast<long double>(s.div1) - 1 / static_cast<long double>(s.div2));
        const double period = static_cast<double>(2 * std::numbers::pi_v<long double> / k);
        expectSpacing(minima(columns, [&](std::int32_t x) { return frame.envelope[x]; }), period, 2, "envelope minima");
    }

    void checkOverTime()
    {
        if (effect == Effect::Standing || effect == Effect::PartialStanding) {
            // Over the ticks the sum fills its standing envelope at every column.
            for (std::int32_t x = 0; x < columns; ++x)
                ASSERT_GE(widest[x], extended::truncate(standingEnvelope(s, x)) - 1) << "x " << x;
        }
        if (effect == Effect::Beats || effect == Effect::SameDirectionSpeeds) {
            const auto beat = timing(s).beat;
            ASSERT_TRUE(beat);
            const auto n = static_cast<std::int32_t>(envelopeAtProbe.size());
            // Three minima give at least two gaps to measure, so a set-up with beats must have a
            // beat short enough for that within the ticks of the run.
            expectSpacing(minima(n, [&](std::int32_t t) { return envelopeAtProbe[t]; }), beat->ticks, 3,
                          "beats at the probe column");
        }
    }

    struct Frame {
        std::vector<std::int32_t> result;
        std::vector<extended::Real> envelope;
    };

    const Scenario& scenario;
    Effect effect;
    WaveState s{};
    Frame frame;
    // Held as double so that the products under the square root in checkDestructive() are not
    // computed in integers.
    double a1, a2;
    // Largest deflection of each column so far; stays empty unless the effect is a standing one.
    std::vector<std::int32_t> widest;
    // One entry per tick, so an index here is a time, whereas in Frame it is a column.
    std::vector<extended::Real> envelopeAtProbe;
};

// The figures that a scenario's tooltip gives, from the model.
std::vector<std::string> figures(const WaveState& s, std::int32_t direction, Effect effect)
{
    switch (effect) {
    case Effect::Constructive: return {std::to_string(s.amp1 + s.amp2) + " px"};
    case Effect::Destructive: return {czech(static_cast<double>(envelope(s, 0)), 3) + " px"};
    case Effect::Standing: {
        const auto standing = standingWave(s, direction);
        return {czech(standing->nodeDistance, 0) + " px", czech(timing(s).wave1.wavelength, 0) + " px",
                std::to_string(s.amp1 + s.amp2) + " px"};
    }
    case Effect::PartialStanding:
        return {std::to_string(std::abs(s.amp1 - s.amp2)) + " px", std::to_string(s.amp1 + s.amp2) + " px"};
    case Effect::Beats: {
        const Timing t = timing(s);
        // Distance between envelope minima, from the wavelengths: 60 and 75 give 1/60 - 1/75 =
        // 1/300, so 300 px.
        const double inSpace = 1 / std::fabs(1 / t.wave1.wavelength - 1 / t.wave2.wavelength);
        return {czech(t.wave1.wavelength, 0), czech(t.wave2.wavelength, 0) + " px", czech(inSpace, 0) + " px",
                czech(t.beat->seconds, 2) + " s"};
    }
    case Effect::SameDirectionSpeeds: {
        const Timing t = timing(s);
        return {czech(t.beat->ticks, 0) + " tiků", czech(t.beat->seconds, 2) + " s"};
    }
    }
    return {};
}

// Drives the parameterized runs, the count check and the tooltip check, so a new set-up needs a
// row here. GoogleTest requires the test names to be unique and made of letters, digits and
// underscores.
const struct {
    ScenarioKind kind;
    Effect effect;
    const char* testName;
} effects[] = {
    {ScenarioKind::Constructive, Effect::Constructive, "Constructive"},
    {ScenarioKind::Destructive, Effect::Destructive, "Destructive"},
    {ScenarioKind::Standing, Effect::Standing, "Standing"},
    {ScenarioKind::Beats, Effect::Beats, "Beats"},
    {ScenarioKind::DifferentAmplitudes, Effect::PartialStanding, "DifferentAmplitudes"},
    {ScenarioKind::SameDirectionDifferentSpeeds, Effect::SameDirectionSpeeds, "SameDirectionDifferentSpeeds"},
};

// The parameter is an index into effects, not a scenario kind.
class EachScenario : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EachScenario, ShowsItsEffectInTheArea)
{
    const auto& [kind, effect, testName] = effects[GetParam()];
    ScenarioRun run(scenario(kind), effect);
    run.run();
}

INSTANTIATE_TEST_SUITE_P(Scenario, EachScenario, ::testing::Range(std::size_t{0}, std::size(effects)),
                         [](const auto& info) { return std::string(effects[info.param].testName); });

TEST(Scenario, EveryScenarioHasItsEffectTested)
{
    // Fails when a set-up is added without a row in effects, which would otherwise leave it
    // silently unobserved.
    EXPECT_EQ(scenarios().size(), std::size(effects));
}

// Traces 1 and 2 lie within their amplitude of their baselines.
TEST(Scenario, ShownWavesFitTheArea)
{
    for (const Scenario& c : scenarios()) {
        const WaveState s = chosen(c);
        // A hidden trace passes whatever its position. For a shown one, both extremes count: axis
        // 100 and amplitude 45 need rows 55 to 145 inside the area.
        for (const auto& [shown, axis, amplitude] :
             {std::tuple{c.setup.isShown(Trace::One), s.axis1, s.amp1},
              std::tuple{c.setup.isShown(Trace::Two), s.axis2, s.amp2}})
            EXPECT_TRUE(!shown || (axis - amplitude >= 0 && axis + amplitude < areaRows)) << ScenarioTexts::name(c.kind).toStdString();
    }
}

TEST(Scenario, TooltipsGiveTheFiguresOfTheModel)
{
    for (const auto& [kind, effect, testName] : effects) {
        // The qualification is needed: the variable being declared already hides the function of
        // the same name in its own initializer.
        const Scenario& scenario = wave::scenario(kind);
        const std::string note = ScenarioTexts::note(kind).toStdString();
        const WaveState s = chosen(scenario);
        // Each figure is searched for as text, so its decimals, comma and unit must match the
        // tooltip exactly, while its place in the sentence is free.
        for (const std::string& figure : figures(s, scenario.setup.direction, effect))
            EXPECT_NE(note.find(figure), std::string::npos) << testName << ": " << figure;
    }
}

TEST(Scenario, PositionsLieWithinTheControlsRanges)
{
    for (const Scenario& c : scenarios())
        EXPECT_TRUE(isValid(c.setup)) << ScenarioTexts::name(c.kind).toStdString();
}

} // namespace
