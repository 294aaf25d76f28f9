// The probe: placed, moved and removed from the drawing area, and its
// window, whose plot is the drawn rows at the probe's column over time.
#include "wave/DrawingArea.h"
#include "wave/Motion.h"
#include "wave/Traces.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "PhysicsTest.h"
#include "physics/ProbeLine.h"
#include "physics/ProbeProjection.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScreenFit.h"
#include "widgets/ScrollBar.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <cstdint>
#include <vector>

namespace {

using namespace physics_test;
using Probe = PhysicsTest;

// Without the alpha byte, as pixels are masked with 0xffffff before they are compared. They are
// the standard colours of traces one and two in the frame and in the plot.
constexpr QRgb blue = 0x0000ff;
constexpr QRgb green = 0x008000;

// Each test starts with a full record of a steady run and a probe at x0. A test that changes a
// setting must count on the old points staying in the record until newer ticks have pushed them
// out.
class ProbeRun : public PhysicsTest {
protected:
    // Two waves moving at different speeds and wavelengths, on their own
    // baselines, where no trace covers another, run long enough to fill the
    // probe's record.
    ProbeRun()
    {
        SetupModel& setup = window->setup();
        setup.setWavelength(1, 100);
        setup.setWavelength(2, 233);
        setup.setPhase(2, 11);
        setup.setSpeed(1, 3);
        setup.setSpeed(2, 7);
        // The frames run before the probe is placed: the record needs no probe, and place() then
        // shows a full plot at once.
        frames(wave::probeTicks);
        tools->probe().place(x0);
    }

    // One frame() is one tick of the record, also while the motion is stopped.
    void frames(int count)
    {
        for (int t = 0; t < count; ++t)
            frame();
    }

    const ProbeWindow& probeWindow() const { return tools->probe().probeWindow(); }
    // This refers to the plot's own data, which the next frame changes. A test that compares the
    // points before and after a tick copies the series first.
    const ProbePlot::Data& plot() const { return probeWindow().plot().data(); }

    // The numbers that the pattern's one group captures, in order.
    static std::vector<double> numbers(const QString& text, const QString& pattern)
    {
        std::vector<double> found;
        auto matches = QRegularExpression(pattern).globalMatch(text);
        while (matches.hasNext()) {
            QString number = matches.next().captured(1);
            number.replace(QLatin1Char(','), QLatin1Char('.')).replace(QChar(0x2212), QLatin1Char('-'));
            found.push_back(number.toDouble());
        }
        return found;
    }

    // The deflections as printed, in tenths of a pixel.
    static std::vector<std::int64_t> printedTenths(const QString& text)
    {
        // Whole tenths can be added and compared exactly, which doubles cannot: −12,5 becomes
        // −125. The product is rounded, not cut, as it may fall just short of the whole number.
        std::vector<std::int64_t> tenths;
        for (const double value : numbers(text, QStringLiteral(": (\u2212?\\d+[.,]\\d) px")))
            tenths.push_back(std::llround(value * 10));
        return tenths;
    }

    // One value for each trace shown, in the order one, two, result; a hidden trace is left out,
    // so the vector gets shorter.
    std::vector<double> shownValues() const
    {
        return numbers(probeWindow().valuesText(), QStringLiteral(": (\u2212?\\d+[.,]\\d) px"));
    }

    static constexpr std::int32_t x0 = 321;
};

// The plot's newest point is the frame's rows; the numbers are the
// deflections whose truncation gives those rows.
TEST_F(ProbeRun, NewestPointIsTheDrawnRowsAtTheProbeInEveryTick)
{
    for (int t = 0; t < 300; ++t) {
        frame();
        // Read after the frame, so that back() is the point of the same tick as the picture and
        // the state.
        const wave::ProbeSeries& series = plot().series;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.one.back(), blue)) << "tick " << t;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.two.back(), green)) << "tick " << t;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.result.back(), red)) << "tick " << t;
        // Rows count downwards, so baseline minus row is the deflection upwards: a baseline at row
        // 67 and a point at row 60 give 7.
        const std::vector<double> rows{double(state.axis1 - series.one.back()), double(state.axis2 - series.two.back()),
                                       double(state.axisv - series.result.back())};
        const std::vector<double> shown = shownValues();
        ASSERT_EQ(shown.size(), 3u) << probeWindow().valuesText().toStdString();
        // Truncating to a row loses less than 1 pixel, and a printed value is at most 0.1 from the
        // exact one (the sum; the two waves 0.05). Together they stay below 1.1.
        for (std::size_t i = 0; i < 3; ++i)
            ASSERT_LT(std::fabs(shown[i] - rows[i]), 1.1) << probeWindow().valuesText().toStdString();
    }
}

// What the class adds up is true: over many columns, set-ups and ticks, the
// resulting deflection printed is the sum of the two printed, each within a
// twentieth of its exact value and the sum within a tenth of the exact sum;
// the projection prints the same.
TEST_F(ProbeRun, ThePrintedDeflectionsAddUp)
{
    // The set-ups mix equal and unequal waves, the amplitudes 1 and 100, and short and long
    // wavelengths, so that the rounding meets many different fractions.
    const struct {
        int amplitude1, wavelength1, phase1, speed1, amplitude2, wavelength2, phase2, speed2;
    } setups[] = {{60, 100, 0, 3, 60, 100, 0, 3},
                  {100, 60, 3, 1, 100, 1500, 17, 9},
                  {1, 233, 0, 5, 99, 17, 5, 2},
                  {45, 700, 9, 60, 77, 321, 1, 13}};
    // This name hides the fixture's main window, which is therefore reached as this->window below.
    ProbeWindow& window = tools->probe().probeWindow();
    // The projection has to be open before the loop, which reads its text in every tick.
    window.project();
    int checked = 0;
    for (const auto& c : setups) {
        SetupModel& setup = this->window->setup();
        setup.setAmplitude(1, c.amplitude1);
        setup.setWavelength(1, c.wavelength1);
        setup.setPhase(1, c.phase1);
        setup.setSpeed(1, c.speed1);
        setup.setAmplitude(2, c.amplitude2);
        setup.setWavelength(2, c.wavelength2);
        setup.setPhase(2, c.phase2);
        setup.setSpeed(2, c.speed2);
        for (const std::int32_t column : {0, 1, 37, 300, 496, 731, wave::areaWidth - 1}) {
            tools->probe().place(column);
            for (int t = 0; t < 7; ++t) {
                // The new settings and the tick reach the state in the frame, so the text and the
                // exact deflections are both read after it.
                frame();
                const QString text = window.valuesText();
                const std::vector<std::int64_t> printed = printedTenths(text);
                ASSERT_EQ(printed.size(), 3u) << text.toStdString();
                // The printed sum must follow from the printed parts, not from rounding the exact
                // sum. With 1.04 and 2.04 the parts print as 1.0 and 2.0, so the sum must print as
                // 3.0, although 3.08 would round to 3.1.
                ASSERT_EQ(printed[0] + printed[1], printed[2]) << text.toStdString();
                const extended::Real one = wave::deflection(column, state.shift1, state.amp1, state.div1, state.phase1);
                const extended::Real two = wave::deflection(column, state.shift2, state.amp2, state.div2, state.phase2);
                // In tenths of a pixel, half a unit is the error of rounding to one decimal; 1e-9
                // lets a value exactly halfway pass despite floating-point noise.
                ASSERT_LE(std::fabs(static_cast<double>(printed[0] - one * 10)), 0.5 + 1e-9) << text.toStdString();
                ASSERT_LE(std::fabs(static_cast<double>(printed[1] - two * 10)), 0.5 + 1e-9) << text.toStdString();
                // The errors of the two parts, half a tenth each, can add up to one tenth. In the
                // example of 1.04 and 2.04 the sum is 0.8 of a tenth off.
                ASSERT_LE(std::fabs(static_cast<double>(printed[2] - (one + two) * 10)), 1 + 1e-9) << text.toStdString();
                ASSERT_EQ(window.projection()->valuesText(), text);
                ++checked;
            }
        }
    }
    // Four set-ups, seven columns and seven ticks make 4 × 7 × 7 = 196 checks.
    EXPECT_GT(checked, 100);
}

// Stopped, the record gives flat lines; Fw and Rev show as the steps they
// were.
TEST_F(ProbeRun, StopGivesFlatLinesAndStepsShowWhereTheyHappened)
{
    window->controls().stopStartButton->click();
    frames(100);
    // A copy, because the steps below are compared with these points after further frames have
    // moved the record on.
    const wave::ProbeSeries stopped = plot().series;
    // The 100 frames since Stop fill the last 100 points; the ones before them are still from the
    // run.
    for (std::size_t i = wave::probeTicks - 100; i < wave::probeTicks; ++i) {
        ASSERT_EQ(stopped.one[i], stopped.one.back()) << "point " << i;
        ASSERT_EQ(stopped.two[i], stopped.two.back()) << "point " << i;
        ASSERT_EQ(stopped.result[i], stopped.result.back()) << "point " << i;
    }
    // adjacent_find with not_equal_to looks for the first two neighbours that differ and returns
    // the end of the range if there are none. The range leaves out the 100 stopped points, so a
    // change found here happened before Stop.
    const auto moving = [](const std::array<std::int32_t, wave::probeTicks>& rows) {
        return std::adjacent_find(rows.begin(), rows.begin() + wave::probeTicks - 100, std::not_equal_to<>())
            != rows.begin() + wave::probeTicks - 100;
    };
    EXPECT_TRUE(moving(stopped.one) && moving(stopped.two)) << "the waves ran before Stop";

    // The expected row comes from stepping a copy of the state directly, independent of the button
    // and the window.
    wave::WaveState next = state;
    wave::Fw(next, direction());
    window->controls().stepForwardButton->click();
    frame();
    EXPECT_EQ(plot().series.one.back(), wave::rowsAt(next, x0).one) << "Fw";
    // The frame after Fw has moved the record by one point, so the last stopped point is now the
    // last but one.
    EXPECT_EQ(plot().series.one[wave::probeTicks - 2], stopped.one.back()) << "the flat line before Fw";
    window->controls().stepBackButton->click();
    frame();
    // Rev must bring back exactly the row from before Fw, not just one near it.
    EXPECT_EQ(plot().series.one.back(), stopped.one.back()) << "Rev";
}

// A new setting shows from its tick on: the points before it stay as they
// were, so the curve turns at that tick.
TEST_F(ProbeRun, ABarChangeShowsAtTheTickItHappened)
{
    const wave::ProbeSeries before = plot().series;
    // The state as it would be one tick later without the change: wave 2 must still match it, and
    // wave 1 must clearly differ from it.
    wave::WaveState unchanged = state;
    wave::tick(unchanged, direction());
    window->setup().setWavelength(1, 300);
    frame();
    const wave::ProbeSeries& after = plot().series;
    // One tick moves every point one place towards the start and drops the oldest, so the old
    // point i + 1 is now at i. The newest point has no counterpart and is checked apart.
    for (std::size_t i = 0; i + 1 < wave::probeTicks; ++i) {
        ASSERT_EQ(after.one[i], before.one[i + 1]) << "point " << i;
        ASSERT_EQ(after.two[i], before.two[i + 1]) << "point " << i;
    }
    EXPECT_EQ(after.one.back(), wave::rowsAt(state, x0).one);
    // Without this distance the test would prove nothing, as the old and the new wavelength could
    // happen to give the same row.
    EXPECT_GT(std::abs(after.one.back() - wave::rowsAt(unchanged, x0).one), 5)
        << "the newest point continues the old wavelength";
    EXPECT_EQ(after.two.back(), wave::rowsAt(unchanged, x0).two);
}

// The record runs before there is a probe and keeps the states, not one
// column's rows: a probe put at any column shows what happened there, which
// after a steady run is the series that the present speeds give.
TEST_F(ProbeRun, AProbeMovedShowsWhatItsColumnDidBefore)
{
    for (const std::int32_t column : {0, 555, wave::areaWidth - 1}) {
        tools->probe().place(column);
        // This series is worked out from the present state alone, so it equals the record only
        // because no setting has changed since the oldest point. No frame runs between place() and
        // the comparison: placing the probe must itself bring the plot to its column.
        const wave::ProbeSeries computed = wave::probe(state, direction(), column);
        EXPECT_EQ(plot().series.recorded, wave::probeTicks);
        EXPECT_EQ(plot().series.one, computed.one) << "column " << column;
        EXPECT_EQ(plot().series.two, computed.two) << "column " << column;
        EXPECT_EQ(plot().series.result, computed.result) << "column " << column;
    }
}

// Shortly after the start the record holds only the ticks so far, and the
// plot draws nothing left of them.
TEST_F(Probe, ShortlyAfterTheStartThePlotHoldsOnlyTheTicksSoFar)
{
    for (int t = 0; t < 100; ++t)
        frame();
    tools->probe().place(400);
    const ProbePlot& plot = tools->probe().probeWindow().plot();
    EXPECT_EQ(plot.data().series.recorded, 100);
    const QImage& image = const_cast<ProbePlot&>(plot).picture();
    // The first column that belongs to a recorded tick. With a record of 500 ticks and a picture
    // 600 wide it is 600 × 400 / 500 = 480. The product comes first, as 400 / 500 in whole numbers
    // would be 0.
    const int firstRecorded = image.width() * (wave::probeTicks - 100) / wave::probeTicks;
    int left = 0;
    int right = 0;
    // Blue pixels are counted on either side of that column, with two columns of leeway for the
    // start of the line.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == blue)
                ++(x < firstRecorded - 2 ? left : right);
    EXPECT_EQ(left, 0);
    // Shows that the trace is drawn at all; otherwise an empty plot would pass the check on the
    // left side.
    EXPECT_GT(right, 20);
}

// Green is counted before and after hiding trace two, so that the zero afterwards comes from
// hiding it and not from a plot that never had any green.
TEST_F(ProbeRun, HiddenTracesAreLeftOutOfThePlotAndTheNumbers)
{
    frame();
    const auto greenPixels = [this] {
        const QImage& image = tools->probe().probeWindow().plot().picture();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xffffff) == green;
        return count;
    };
    EXPECT_GT(greenPixels(), 100);
    window->setup().setShown(wave::Trace::Two, false);
    frame();
    EXPECT_EQ(greenPixels(), 0);
    EXPECT_FALSE(probeWindow().valuesText().contains(QStringLiteral("vlna 2")));
    EXPECT_EQ(shownValues().size(), 2u);
}

// Colours chosen for the main window's traces colour the plot too, from the next tick.
TEST_F(ProbeRun, ThePlotTakesTheWindowsTraceColours)
{
    // rgb() carries an alpha byte, so both sides are masked. The picture is fetched anew in each
    // call and thus shows the latest frame.
    const auto pixelsOf = [this](QRgb colour) {
        const QImage& image = tools->probe().probeWindow().plot().picture();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        return count;
    };
    const TraceColours chosen{QColor(230, 159, 0), QColor(86, 180, 233), QColor(204, 121, 167)};
    window->setTraceColours(chosen);
    frame();
    EXPECT_EQ(pixelsOf(green), 0);
    EXPECT_GT(pixelsOf(chosen.two.rgb()), 100);
    window->setTraceColours(standardColours);
    frame();
    EXPECT_GT(pixelsOf(green), 100);
}

// The upward crossings of a trace's baseline in the plot lie one period
// apart, give or take the tick that the crossing falls into.
TEST_F(ProbeRun, PeriodsShownAreTheDistancesBetweenCrossingsInThePlot)
{
    // Two waves of the same wavelength and speed have the same frequency and so no beats, which
    // the last case covers.
    const struct {
        int wavelength1, speed1, wavelength2, speed2;
        bool beats;
    } cases[] = {{100, 3, 233, 7, true}, {1500, 60, 17, 1, true}, {300, 4, 300, 4, false}};
    for (const auto& c : cases) {
        SetupModel& setup = window->setup();
        setup.setWavelength(1, c.wavelength1);
        setup.setSpeed(1, c.speed1);
        setup.setWavelength(2, c.wavelength2);
        setup.setSpeed(2, c.speed2);
        // As many frames as the record holds, so that no point of the earlier settings is left to
        // disturb the crossings.
        frames(wave::probeTicks);
        const QString figures = probeWindow().figuresText();
        const std::vector<double> periods = numbers(figures, QStringLiteral("Vlna \\d: perioda ([\\d,.]+) tiku"));
        ASSERT_EQ(periods.size(), 2u) << figures.toStdString();
        const std::array<const std::array<std::int32_t, wave::probeTicks>*, 2> rows{&plot().series.one, &plot().series.two};
        const std::array<std::int32_t, 2> axes{plot().axes[0], plot().axes[1]};
        for (std::size_t w = 0; w < 2; ++w) {
            // Rows count downwards, so a trace rises through its baseline where a row at or below
            // it is followed by one above it: with the baseline at row 67, from 67 to 66, for
            // example.
            std::vector<int> crossings;
            for (int i = 1; i < wave::probeTicks; ++i)
                if ((*rows[w])[i - 1] >= axes[w] && (*rows[w])[i] < axes[w])
                    crossings.push_back(i);
            ASSERT_GE(crossings.size(), 2u) << figures.toStdString();
            // Crossings fall on whole ticks while the period need not: a period of 35.4 ticks
            // shows as distances of 35 or 36.
            for (std::size_t i = 1; i < crossings.size(); ++i)
                ASSERT_NEAR(crossings[i] - crossings[i - 1], periods[w], 1.0) << figures.toStdString();
        }
        const std::vector<double> frequencies = numbers(figures, QStringLiteral("frekvence ([\\d,.]+) Hz"));
        ASSERT_EQ(frequencies.size(), 2u);
        // There are 100 ticks in a second, so a period of 40 ticks is 2.5 Hz. The leeway is for
        // the rounding of the printed figures.
        EXPECT_NEAR(frequencies[0], 100 / periods[0], 0.002);
        EXPECT_EQ(figures.contains(QStringLiteral("Rázy: perioda")), c.beats) << figures.toStdString();
    }
}

// With speed 0 wave 1 has no period, so the figures must say that it stands and must leave out the
// beats. Both bars are set to 100, yet the wavelength printed is that of the drawn wave, 106.28.
// The doubles can be compared exactly, since "106,28" is parsed to the same value as the literal.
TEST_F(ProbeRun, AStandingWaveSaysSoAndTheWavelengthsAreTheTrueOnes)
{
    window->setup().setSpeed(1, 0);
    window->setup().setWavelength(2, 100);
    frame();
    const QString figures = probeWindow().figuresText();
    EXPECT_TRUE(figures.contains(QStringLiteral("Vlna 1: stojí"))) << figures.toStdString();
    EXPECT_FALSE(figures.contains(QStringLiteral("Rázy"))) << figures.toStdString();
    const std::vector<double> wavelengths = numbers(figures, QStringLiteral("vlnová délka ([\\d,.]+) px"));
    EXPECT_EQ(wavelengths, std::vector<double>({106.28, 106.28}));
}

// Goes through the ways of moving the probe in one sequence, each step starting from the column
// that the one before left: the context menu at 321, Ctrl+click at 600, dragging to 700, and the
// menu opened by key at 496.
TEST_F(Probe, IsPlacedMovedAndRemovedFromTheDrawingArea)
{
    showActive();
    ProbeTool& probe = tools->probe();
    Image* area = window->drawingArea();
    EXPECT_FALSE(probe.column());
    EXPECT_FALSE(tools->removeProbeAction()->isEnabled());

    QContextMenuEvent click(QContextMenuEvent::Mouse, {321, 100}, area->mapToGlobal(QPoint(321, 100)));
    QApplication::sendEvent(area, &click);
    tools->probeHereAction()->trigger();
    // The action was triggered directly, which leaves the menu open; it is hidden so that the
    // mouse events that follow are not met by a popup.
    window->host().contextMenu()->hide();
    EXPECT_EQ(probe.column(), 321);
    EXPECT_TRUE(probe.probeWindow().isVisible());
    EXPECT_TRUE(probe.probeWindow().windowTitle().contains(QStringLiteral("321")));
    EXPECT_TRUE(tools->removeProbeAction()->isEnabled());

    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, {600, 50});
    EXPECT_EQ(probe.column(), 600) << "Ctrl+click moves it";
    // The press is as far from the line as the grip allows and must still take hold of it. The
    // probe then ends at the pointer's column, 700, without keeping the offset of the press.
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, {600 + ProbeTool::grip, 50});
    QTest::mouseMove(area, {700, 80});
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, {700, 80});
    EXPECT_EQ(probe.column(), 700) << "dragged";
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, {100, 50});
    EXPECT_EQ(probe.column(), 700) << "a plain click elsewhere leaves it";

    showActive(); // the offscreen platform activates every window it shows
    // Shift+F10 opens the menu without a mouse position. The column of the earlier right click,
    // 321, must not be used again.
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F10, Qt::ShiftModifier);
    tools->probeHereAction()->trigger();
    window->host().contextMenu()->hide();
    EXPECT_EQ(probe.column(), 496) << "a menu opened by key puts it in the middle";

    frame();
    // The line is dotted: rows 1, 5, 9 and so on must have its colour whatever trace runs there,
    // while row 2 belongs to a gap.
    for (int row = 1; row < wave::areaHeight; row += 4)
        ASSERT_EQ(pixel(496, row), ProbeLine::colour.rgb() & 0xffffff) << "row " << row;
    EXPECT_TRUE(ProbeLine::dotAt(1) && !ProbeLine::dotAt(2));

    tools->removeProbeAction()->trigger();
    EXPECT_FALSE(probe.column());
    EXPECT_FALSE(probe.probeWindow().isVisible());
    EXPECT_FALSE(tools->removeProbeAction()->isEnabled());
    frame();
    EXPECT_NE(pixel(496, 1), ProbeLine::colour.rgb() & 0xffffff);
}

// Follows the link between the probe and its window in both directions: placing the probe sets the
// title, the window's column box moves the probe, and closing the window removes it.
TEST_F(Probe, ItsWindowIsNotModalMovesTheProbeAndClosingItRemovesTheProbe)
{
    ProbeTool& probe = tools->probe();
    probe.place(10);
    EXPECT_TRUE(probe.probeWindow().valuesText().isEmpty()) << "nothing to show before the first frame";
    frame();
    // A column beyond the right edge is not refused but becomes the last one, areaWidth - 1.
    probe.place(5000);
    EXPECT_EQ(probe.column(), wave::areaWidth - 1) << "clamped into the area";
    ProbeWindow& probeWindow = probe.probeWindow();
    EXPECT_TRUE(probeWindow.isWindow());
    EXPECT_FALSE(probeWindow.isModal());
    EXPECT_FALSE(probeWindow.accessibleName().isEmpty());
    // Only the direct children are checked, as deeper ones are the inner parts of Qt's own
    // widgets, such as the line edit of a spin box.
    for (const QWidget* child : probeWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(child->accessibleName().isEmpty()) << child->metaObject()->className();

    probeWindow.columnBox()->setValue(123);
    EXPECT_EQ(probe.column(), 123);
    EXPECT_TRUE(probeWindow.windowTitle().contains(QStringLiteral("123")));

    probeWindow.close();
    EXPECT_FALSE(probe.column());
}

// Placed on a screen scaled by 3 (1280 × 1024 holds 426 × 341 pixels) where
// no room is left, the probe window gets a size at which its layout holds:
// the plot keeps clear of its caption and no two parts overlap.
TEST_F(Probe, OnAMuchScaledScreenThePlotKeepsClearOfItsCaption)
{
    tools->probe().place(60);
    frame();
    ProbeWindow& probeWindow = tools->probe().probeWindow();
    const QRect screen(0, 0, 426, 341);
    const QMargins frameMargins(1, 22, 1, 1);
    const ScreenFit::Desk desk{screen, QRect(3, 72, 423, 269), screen, frameMargins, QRect(63, 72, 7, 269)};
    // A minimum size alone is not enough here: in a narrower window the layout may need more
    // height, so the placing can ask for the height that a given width needs.
    const ScreenFit::Wish wish{probeWindow.sizeHint(), probeWindow.minimumSizeHint(), [&](int width) {
                                   return probeWindow.layout()->minimumHeightForWidth(width);
                               }};
    const QRect placed = ScreenFit::besideWindow(desk, wish);
    // The placed rectangle is without the window's frame. With margins of 1 + 1 and 22 + 1 it can
    // be at most 424 × 318 on this screen.
    EXPECT_TRUE(screen.contains(placed.marginsAdded(frameMargins)));
    probeWindow.resize(placed.size());
    QApplication::processEvents();
    // Qt does not shrink a window below its minimum size, so a rectangle that was too small would
    // show here as a different size.
    ASSERT_EQ(probeWindow.size(), placed.size());
    std::vector<QRect> parts;
    for (const QWidget* child : probeWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            parts.push_back(child->geometry());
    // Makes sure that the pairs below are really there to compare; with no visible parts the loop
    // would pass without a check.
    ASSERT_GE(parts.size(), 6u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(probeWindow.rect().contains(parts[i]));
        // Starting at i + 1 takes each pair once and never compares a part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].intersects(parts[j]))
                << probeWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() << " parts " << i << ", " << j;
    }
}

// The probe window belongs to the main window: closing the main window
// still ends the program while the probe window is open.
TEST_F(Probe, ClosingTheMainWindowEndsTheProgramWithTheProbeWindowOpen)
{
    showActive();
    tools->probe().place(200);
    ASSERT_TRUE(tools->probe().probeWindow().isVisible());
    bool stillRunning = false;
    // The timer closes the window from within the event loop. Closed before exec(), it could not
    // end a loop that had not yet begun.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // The way out if the probe window keeps the program going: after three seconds this ends the
    // loop itself and sets the flag, so the test fails instead of hanging.
    QTimer::singleShot(3000, qApp, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(stillRunning);
}

} // namespace
