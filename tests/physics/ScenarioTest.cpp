// The ready-made set-ups, chosen from the context menu and run for 2,000
// ticks with the envelope shown: the physics each one names holds on the
// drawn picture.
#include "wave/DrawingArea.h"
#include "widgets/EnterButton.h"
#include "physics/EnvelopeOverlay.h"
#include "widgets/Label.h"
#include "wave/Parameters.h"
#include "PhysicsTest.h"
#include "physics/ScenarioTexts.h"
#include "widgets/RadioGroup.h"
#include "wave/Scenario.h"
#include "widgets/ScrollBar.h"
#include "wave/Timing.h"
#include "wave/Traces.h"

#include <QCheckBox>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace physics_test;
using Shape = EnvelopeOverlay::Shape;

constexpr int ticks = 2000;

enum class Effect { Constructive, Destructive, Standing, Beats, DifferentAmplitudes, SameDirectionSpeeds };

// A row's index is the test parameter. SetUp finds the scenario by kind, so the rows need not
// follow the order of wave::scenarios(). GoogleTest builds the test's name from testName, which
// therefore has to be unique.
const struct {
    wave::ScenarioKind kind;
    Effect effect;
    const char* testName;
} setUps[] = {
    {wave::ScenarioKind::Constructive, Effect::Constructive, "Constructive"},
    {wave::ScenarioKind::Destructive, Effect::Destructive, "Destructive"},
    {wave::ScenarioKind::Standing, Effect::Standing, "Standing"},
    {wave::ScenarioKind::Beats, Effect::Beats, "Beats"},
    {wave::ScenarioKind::DifferentAmplitudes, Effect::DifferentAmplitudes, "DifferentAmplitudes"},
    {wave::ScenarioKind::SameDirectionDifferentSpeeds, Effect::SameDirectionSpeeds, "SameDirectionDifferentSpeeds"},
};

// The centres of the runs of equal least values of f(0) ... f(n - 1) that
// both neighbours exceed.
template <typename F>
std::vector<double> minima(int n, F&& f)
{
    // A flat stretch counts as one value, since drawn rows are whole numbers and a trough can be
    // several columns wide. For 3, 1, 1, 2 the run covers indices 1 to 2 and its centre 1.5 is
    // returned; in 5, 4, 4, 3, 6 the ledge of 4s is passed over and only index 3 is found.
    std::vector<double> found;
    for (int i = 1; i + 1 < n; ++i) {
        if (f(i) >= f(i - 1))
            continue;
        int end = i;
        while (end + 1 < n && f(end + 1) == f(i))
            ++end;
        if (end + 1 < n && f(end + 1) > f(i))
            found.push_back((i + end) / 2.0);
        // Resumes at the run's end, so the next value compared is the first one after the run.
        i = end;
    }
    return found;
}

::testing::AssertionResult spacedBy(const std::vector<double>& at, double period, std::size_t atLeast)
{
    // With fewer than two minima the loop below has no gap to compare and would succeed, so the
    // callers state how many they need.
    if (at.size() < atLeast)
        return ::testing::AssertionFailure() << at.size() << " minima, fewer than " << atLeast;
    // Each gap is measured between neighbours, so rounding does not add up along the row. For a
    // period of 62.8, gaps of 62 and 63.5 pass and 64 fails.
    for (std::size_t i = 1; i < at.size(); ++i)
        if (std::fabs(at[i] - at[i - 1] - period) > 1.0)
            return ::testing::AssertionFailure() << "minima at " << at[i - 1] << " and " << at[i] << ", period " << period;
    return ::testing::AssertionSuccess();
}

// Runs one row of setUps per test. After SetUp has chosen the scenario, each frame() is followed
// by checkFrame, which makes the common checks and then the one for the effect. followSwelling
// also records a value per tick, and checkOverTime judges that record once the run is complete.
class EachSetUp : public PhysicsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        const wave::Scenario* found = nullptr;
        for (const wave::Scenario& s : wave::scenarios())
            if (s.kind == setUps[GetParam()].kind)
                found = &s;
        // A fatal failure here keeps GoogleTest from running the test body, so the tests use
        // scenario without checking it again.
        ASSERT_TRUE(found);
        scenario = found;
        effect = setUps[GetParam()].effect;
        // Offsets other than 0, put in before the choice, so that finding 0 afterwards proves the
        // choice reset them.
        state.shift1 = 12345;
        state.shift2 = -678;
        QAction* item = scenarioItem(ScenarioTexts::name(scenario->kind));
        ASSERT_TRUE(item);
        item->trigger();
        tools->envelopeAction()->trigger();
    }

    int amplitudeSum() const { return scenario->setup.wave1.amplitude + scenario->setup.wave2.amplitude; }

    // How far the envelope lies from the baseline at each column, read from
    // whichever of its curves is drawn there, the upper one where both are.
    std::vector<std::optional<int>> drawnEnvelope() const
    {
        const int axis = state.axisv;
        const ColumnSpans envelope(picture(), grey, axis - amplitudeSum() - 1, axis + amplitudeSum() + 2);
        std::vector<std::optional<int>> d(wave::areaWidth);
        for (int x = 0; x < wave::areaWidth; ++x) {
            if (envelope[x].empty())
                continue;
            // Treats the two curves as mirror images about the axis. With the axis at row 200, a
            // top at 150 gives 50; where only the lower curve is found, at 250, the distance is
            // again 50.
            d[static_cast<std::size_t>(x)] = envelope[x].top <= axis ? axis - envelope[x].top : envelope[x].bottom - axis;
        }
        return d;
    }

    void checkFrame(int tick)
    {
        // The expected shape comes from the model's state and is then compared with the pixels.
        // Its kind is asserted before the switch because checkNodes dereferences shape.standing.
        const Shape shape = EnvelopeOverlay::shape(state, direction());
        const bool standing = effect == Effect::Standing || effect == Effect::DifferentAmplitudes;
        ASSERT_EQ(shape.kind, standing ? EnvelopeOverlay::Kind::Standing : EnvelopeOverlay::Kind::Moment);
        ASSERT_TRUE(envelopeDrawn(picture(), shape.bands)) << "tick " << tick;
        // Room for the pen's thickness and one row more, so that a trace straying just past the
        // envelope is still inside the scanned band and gets caught.
        const int reach = amplitudeSum() + penWidth + 1;
        const ColumnSpans trace(picture(), red, state.axisv - reach, state.axisv + reach + 1);
        ASSERT_TRUE(traceWithinEnvelope(trace, shape.bands)) << "tick " << tick;
        switch (effect) {
        case Effect::Constructive: return checkConstructive(trace, tick);
        case Effect::Destructive: return checkDestructive(trace, tick);
        case Effect::Standing:
        case Effect::DifferentAmplitudes: return checkNodes(shape, tick);
        case Effect::Beats: return checkBeatsInSpace(tick);
        case Effect::SameDirectionSpeeds: return followSwelling(tick);
        }
    }

    void checkConstructive(const ColumnSpans& trace, int tick) const
    {
        int top = INT_MAX;
        int bottom = INT_MIN;
        for (int x = 0; x < wave::areaWidth; ++x) {
            if (trace[x].empty())
                continue;
            top = std::min(top, trace[x].top);
            // The pen's extra rows lie below the curve's own row, so they come off the bottom edge
            // and not off the top. With a pen of 3, a bottom of 262 stands for row 260.
            bottom = std::max(bottom, trace[x].bottom - (penWidth - 1));
        }
        ASSERT_NEAR(state.axisv - top, amplitudeSum(), 1) << "tick " << tick;
        ASSERT_NEAR(bottom - state.axisv, amplitudeSum(), 1) << "tick " << tick;
    }

    void checkDestructive(const ColumnSpans& trace, int tick) const
    {
        const double a = scenario->setup.wave1.amplitude;
        const double delta = (scenario->setup.wave2.phase - scenario->setup.wave1.phase) / 8.0;
        // Two waves of equal amplitude a, delta apart, add up to one of amplitude sqrt(2a²(1 + cos
        // delta)). Phases count in eighths of a radian: a difference of 25 is 3.125, close to pi,
        // and with a = 60 the root is 0.996, cut to 0. Only wave 1's amplitude enters, so the
        // set-up must have equal ones.
        const int rest = static_cast<int>(std::sqrt(2 * a * a * (1 + std::cos(delta))));
        for (int x = 0; x < wave::areaWidth; ++x)
            ASSERT_TRUE(trace[x].empty()
                        || (trace[x].top >= state.axisv - rest - 1 && trace[x].bottom - (penWidth - 1) <= state.axisv + rest + 1))
                << "tick " << tick << " column " << x;
    }

    void checkNodes(const Shape& shape, int tick) const
    {
        ASSERT_EQ(markedColumns(picture(), shape), marks(shape)) << "tick " << tick;
        ASSERT_GE(shape.standing->nodes.size(), 4u);
        // At a node the waves oppose each other, so the difference of the amplitudes remains: 0
        // for equal ones, 20 for 60 and 40.
        const int rest = std::abs(scenario->setup.wave1.amplitude - scenario->setup.wave2.amplitude);
        for (const std::int32_t x : shape.standing->nodes) {
            const std::int32_t row = wave::rowv(state, x);
            ASSERT_LE(std::abs(row - state.axisv), rest + 1) << "tick " << tick << " node " << x;
            ASSERT_TRUE(beginsLineAt(picture(), x, row, red)) << "tick " << tick << " node " << x << " row " << row;
        }
        for (std::size_t i = 1; i < shape.standing->nodes.size(); ++i)
            ASSERT_NEAR(shape.standing->nodes[i] - shape.standing->nodes[i - 1], shape.standing->nodeDistance, 1.0);
    }

    void checkBeatsInSpace(int tick) const
    {
        // 1 / div is the wave number in radians per column, and the envelope repeats at 2 pi over
        // the difference of the two. For 10 and 12 the difference is 1/60 and the period about 377
        // columns. Equal values would make it infinite, so the set-up needs two different
        // wavelengths.
        const long double k = std::fabs(1 / static_cast<long double>(state.div1) - 1 / static_cast<long double>(state.div2));
        const double period = static_cast<double>(2 * std::numbers::pi_v<long double> / k);
        const std::vector<std::optional<int>> d = drawnEnvelope();
        // Has to come before the search for minima, whose lambda dereferences the value of each
        // column.
        for (int x = 0; x < wave::areaWidth; ++x)
            ASSERT_TRUE(d[static_cast<std::size_t>(x)]) << "tick " << tick << " column " << x;
        ASSERT_TRUE(spacedBy(minima(wave::areaWidth, [&](int x) { return *d[static_cast<std::size_t>(x)]; }), period, 2))
            << "tick " << tick;
    }

    void followSwelling(int tick)
    {
        const std::vector<std::optional<int>> d = drawnEnvelope();
        const std::optional<int> here = d[probeColumn];
        ASSERT_TRUE(here) << "tick " << tick;
        // Compares optionals, so a column without an envelope fails just as one at another
        // distance does. One column can then stand for the whole picture in overTime.
        for (int x = 0; x < wave::areaWidth; ++x)
            ASSERT_EQ(d[static_cast<std::size_t>(x)], here) << "the envelope is flat; tick " << tick << " column " << x;
        overTime.push_back(*here);
    }

    void checkOverTime() const
    {
        // The other effects leave overTime empty, so reading it would run past its end.
        if (effect != Effect::SameDirectionSpeeds)
            return;
        const auto beat = wave::timing(state).beat;
        ASSERT_TRUE(beat);
        // Ten minima span nine beats, so a beat longer than about 220 ticks could not pass within
        // the run.
        EXPECT_TRUE(spacedBy(minima(ticks, [&](int t) { return overTime[static_cast<std::size_t>(t)]; }), beat->ticks, 10));
    }

    static constexpr int probeColumn = 400;
    const wave::Scenario* scenario = nullptr;
    Effect effect{};
    std::vector<int> overTime;
};

TEST_P(EachSetUp, SetsTheControlsAsAUserWould)
{
    const WindowControls& c = window->controls();
    const auto expectWave = [](const WaveControls& controls, const wave::WaveSettings& settings) {
        EXPECT_EQ(controls.amplitude->value(), settings.amplitude);
        EXPECT_EQ(controls.wavelength->value(), settings.wavelength);
        EXPECT_EQ(controls.phase->value(), settings.phase);
    };
    expectWave(c.wave1, scenario->setup.wave1);
    expectWave(c.wave2, scenario->setup.wave2);
    EXPECT_EQ(c.speed1Bar->value(), scenario->setup.wave1.speed);
    EXPECT_EQ(c.speed2Bar->value(), scenario->setup.wave2.speed);
    EXPECT_EQ(c.directionGroup->itemIndex(), scenario->setup.direction);
    EXPECT_EQ(c.baselineGroup->itemIndex(), scenario->setup.baselines);
    EXPECT_EQ(std::vector({c.showWave1->isChecked(), c.showWave2->isChecked(), c.showResult->isChecked()}),
              std::vector(scenario->setup.shown.begin(), scenario->setup.shown.end()));
    // The speed bars' and the baseline group's handlers ran; the offsets start over.
    EXPECT_EQ(std::vector({state.speed1, state.speed2, state.shift1, state.shift2}),
              std::vector({scenario->setup.wave1.speed, scenario->setup.wave2.speed, 0, 0}));
    EXPECT_EQ(state.axisv, wave::mergeModes[static_cast<std::size_t>(scenario->setup.baselines)].axisv);
    frame();
    EXPECT_EQ(c.wave2.wavelengthReadout->text(), QString::number(scenario->setup.wave2.wavelength));
    EXPECT_EQ(c.speed2Readout->text(), QString::number(scenario->setup.wave2.speed));
}

TEST_P(EachSetUp, ThePhysicsHoldsOnTheDrawnPictureOver2000Ticks)
{
    for (int t = 0; t < ticks; ++t) {
        frame();
        checkFrame(t);
        // An ASSERT in checkFrame returns only from checkFrame. Without the stop here a broken
        // picture could be reported again on each later tick, and checkOverTime could read past
        // the end of a short overTime.
        if (HasFatalFailure())
            return;
    }
    checkOverTime();
}

INSTANTIATE_TEST_SUITE_P(Physics, EachSetUp, ::testing::Range(std::size_t{0}, std::size(setUps)),
                         [](const auto& info) { return std::string(setUps[info.param].testName); });

using SetUpMenu = PhysicsTest;

// The tooltip that is shown, if any.
QLabel* shownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    return nullptr;
}

// The menu open near either side of the screen, each item hovered until its
// tooltip shows: the tooltip stands beside the menu, level with its item, on
// the screen, and holds the set-up's whole text, wrapped into a paragraph
// a few lines high.
TEST_F(SetUpMenu, TheTooltipsStandBesideTheMenuLevelWithTheirItem)
{
    ScenarioMenu* menu = tools->scenarioMenu();
    const QRect screen = menu->screen()->availableGeometry();
    const QFontMetrics metrics(QToolTip::font());
    for (const QPoint at : {screen.topLeft() + QPoint(20, 20), QPoint(screen.right() - 300, screen.top() + 200)}) {
        SCOPED_TRACE(at.x());
        menu->popup(at);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QRect menuBox(menu->mapToGlobal(QPoint(0, 0)), menu->size());
        for (QAction* item : menu->actions()) {
            SCOPED_TRACE(item->text().toStdString());
            const QRect itemBox = menu->actionGeometry(item);
            // A hand-made event takes the place of the resting mouse and its delay. sendEvent
            // returns once the event is handled, so the tooltip can be looked up at once.
            QHelpEvent hover(QEvent::ToolTip, itemBox.center(), menu->mapToGlobal(itemBox.center()));
            QApplication::sendEvent(menu, &hover);
            const QLabel* tip = shownTip();
            ASSERT_NE(tip, nullptr);
            const QRect tipBox = tip->geometry();
            EXPECT_FALSE(tipBox.intersects(menuBox)) << "the tooltip covers the menu";
            EXPECT_TRUE(screen.contains(tipBox));
            EXPECT_EQ(tipBox.top(), menu->mapToGlobal(itemBox.topLeft()).y());
            EXPECT_LE(tipBox.width(), 600);
            EXPECT_GE(tipBox.height(), 3 * metrics.lineSpacing()) << "a paragraph, not one long line";
            // Relies on the menu listing the set-ups in the order of wave::scenarios(), with no
            // other item among them.
            const wave::Scenario& scenario = wave::scenarios()[static_cast<std::size_t>(menu->actions().indexOf(item))];
            EXPECT_EQ(QTextDocumentFragment::fromHtml(tip->text()).toPlainText(),
                      ScenarioTexts::note(scenario.kind));
        }
        QToolTip::hideText();
        menu->close();
    }
}

// Where a tooltip stands: right of the menu where it fits, else left, else on
// the wider side narrowed to its room; level with the item unless the
// screen's bottom is near.
TEST(SetUpTooltip, StandsBesideTheMenuWhereTheScreenHasRoom)
{
    const QRect screen(0, 0, 800, 600);
    const QSize tip(300, 100);
    // The expected boxes keep 4 pixels from the menu. Right: 100 + 200 + 4 = 304, and 300 more
    // fits into 800. Left: 654 + 300 does not fit, so 450 - 4 - 300 = 146. Narrowed: 166 pixels
    // are free on the right and 246 on the left, both under 300, so the left is taken at width
    // 246. Raised: 560 + 100 passes 600, so the top moves up to 500.
    const struct {
        const char* name;
        QRect menu;
        QRect item;
        QRect expected;
    } cases[] = {
        {"right of it", {100, 50, 200, 300}, {100, 80, 200, 24}, {304, 80, 300, 100}},
        {"left of it", {450, 50, 200, 300}, {450, 80, 200, 24}, {146, 80, 300, 100}},
        {"on the wider side, narrowed", {250, 50, 380, 300}, {250, 80, 380, 24}, {0, 80, 246, 100}},
        {"raised at the screen's bottom", {100, 300, 200, 300}, {100, 560, 200, 24}, {304, 500, 300, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = ScenarioMenu::tipPlace(c.menu, c.item, tip, screen);
        EXPECT_EQ(place, c.expected);
        EXPECT_FALSE(place.intersects(c.menu));
    }
}

// A set-up shows motion: chosen while the waves stand it starts them, through
// the Stop/Start button; chosen while they move it leaves them moving.
TEST_F(SetUpMenu, ChoosingASetUpStartsTheMotion)
{
    const WindowControls& c = window->controls();
    for (const bool stoppedBefore : {true, false}) {
        // Clicks only when the present state is not the wanted one: moving with a stop wanted, or
        // standing with motion wanted.
        if ((state.running == 1) == stoppedBefore)
            c.stopStartButton->click();
        ASSERT_EQ(state.running, stoppedBefore ? 0 : 1);
        tools->scenarioMenu()->actions().front()->trigger();
        EXPECT_EQ(state.running, 1);
        EXPECT_EQ(c.stopStartButton->text(), QStringLiteral("Stop"));
    }
}

// A scenario added without a row in setUps is noticed here; the suite above would simply not run
// it.
TEST(PhysicsSetUps, EverySetUpIsTested) { EXPECT_EQ(wave::scenarios().size(), std::size(setUps)); }

} // namespace
