// The probe: placed, moved and removed from the drawing area, and its
// window, whose plot is the drawn rows at the probe's column over time.
#include "wave/DrawingArea.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "PhysicsTest.h"
#include "physics/ProbeLine.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using namespace physics_test;
using Probe = PhysicsTest;

constexpr QRgb blue = 0x0000ff;
constexpr QRgb green = 0x008000;

class ProbeRun : public PhysicsTest {
protected:
    // Two waves moving at different speeds and wavelengths, on their own
    // baselines, where no trace covers another.
    ProbeRun()
    {
        SetupModel& setup = window->setup();
        setup.setWavelength(1, 100);
        setup.setWavelength(2, 233);
        setup.setPhase(2, 11);
        setup.setSpeed(1, 3);
        setup.setSpeed(2, 7);
        frame();
        tools->probe().place(x0);
    }

    const ProbeWindow& probeWindow() const { return tools->probe().probeWindow(); }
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

    std::vector<double> shownValues() const
    {
        return numbers(probeWindow().valuesText(), QStringLiteral(": (\u2212?\\d+) px"));
    }

    static constexpr std::int32_t x0 = 321;
};

TEST_F(ProbeRun, NewestPointIsTheDrawnRowsAtTheProbeInEveryTick)
{
    for (int t = 0; t < 300; ++t) {
        frame();
        const wave::ProbeSeries& series = plot().series;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.one.back(), blue)) << "tick " << t;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.two.back(), green)) << "tick " << t;
        ASSERT_TRUE(beginsLineAt(picture(), x0, series.result.back(), red)) << "tick " << t;
        const std::vector<double> expected{double(state.axis1 - series.one.back()), double(state.axis2 - series.two.back()),
                                           double(state.axisv - series.result.back())};
        ASSERT_EQ(shownValues(), expected) << probeWindow().valuesText().toStdString();
    }
}

// Stop freezes the plot, Fw moves it on by one tick, Rev gives back the plot
// of one tick earlier, also while the waves run.
TEST_F(ProbeRun, FollowsStopFwAndRevAtOnce)
{
    frame();
    frame();
    const ProbePlot::Data earlier = plot();
    frame();
    const ProbePlot::Data now = plot();
    ASSERT_NE(now.series.result, earlier.series.result);
    window->controls().stepBackButton->click();
    window->drawFrame();
    EXPECT_EQ(plot(), earlier) << "Rev while running";

    window->controls().stopStartButton->click();
    frame();
    frame();
    EXPECT_EQ(plot(), earlier) << "stopped";
    window->controls().stepForwardButton->click();
    frame();
    EXPECT_EQ(plot(), now) << "Fw";
    for (std::size_t i = 0; i + 1 < wave::probeTicks; ++i)
        ASSERT_EQ(now.series.one[i], earlier.series.one[i + 1]) << "one tick on: point " << i;
    window->controls().stepBackButton->click();
    frame();
    EXPECT_EQ(plot(), earlier) << "Rev while stopped";
}

// The plot is computed from the settings, not recorded: a new wavelength
// changes its oldest points at the next frame too.
TEST_F(ProbeRun, ANewSettingChangesThePlotAsAWhole)
{
    window->controls().stopStartButton->click();
    frame();
    const ProbePlot::Data before = plot();
    window->setup().setWavelength(1, 300);
    frame();
    EXPECT_NE(plot().series.one.front(), before.series.one.front());
    EXPECT_EQ(plot().series.two, before.series.two);
}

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
        frame();
        const QString figures = probeWindow().figuresText();
        const std::vector<double> periods = numbers(figures, QStringLiteral("Vlna \\d: perioda ([\\d,.]+) tiku"));
        ASSERT_EQ(periods.size(), 2u) << figures.toStdString();
        const std::array<const std::array<std::int32_t, wave::probeTicks>*, 2> rows{&plot().series.one, &plot().series.two};
        const std::array<std::int32_t, 2> axes{plot().axes[0], plot().axes[1]};
        for (std::size_t w = 0; w < 2; ++w) {
            std::vector<int> crossings;
            for (int i = 1; i < wave::probeTicks; ++i)
                if ((*rows[w])[i - 1] >= axes[w] && (*rows[w])[i] < axes[w])
                    crossings.push_back(i);
            ASSERT_GE(crossings.size(), 2u) << figures.toStdString();
            for (std::size_t i = 1; i < crossings.size(); ++i)
                ASSERT_NEAR(crossings[i] - crossings[i - 1], periods[w], 1.0) << figures.toStdString();
        }
        const std::vector<double> frequencies = numbers(figures, QStringLiteral("frekvence ([\\d,.]+) Hz"));
        ASSERT_EQ(frequencies.size(), 2u);
        EXPECT_NEAR(frequencies[0], 100 / periods[0], 0.002);
        EXPECT_EQ(figures.contains(QStringLiteral("Rázy: perioda")), c.beats) << figures.toStdString();
    }
}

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
    window->host().contextMenu()->hide();
    EXPECT_EQ(probe.column(), 321);
    EXPECT_TRUE(probe.probeWindow().isVisible());
    EXPECT_TRUE(probe.probeWindow().windowTitle().contains(QStringLiteral("321")));
    EXPECT_TRUE(tools->removeProbeAction()->isEnabled());

    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, {600, 50});
    EXPECT_EQ(probe.column(), 600) << "Ctrl+click moves it";
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, {600 + ProbeTool::grip, 50});
    QTest::mouseMove(area, {700, 80});
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, {700, 80});
    EXPECT_EQ(probe.column(), 700) << "dragged";
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, {100, 50});
    EXPECT_EQ(probe.column(), 700) << "a plain click elsewhere leaves it";

    showActive(); // the offscreen platform activates every window it shows
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F10, Qt::ShiftModifier);
    tools->probeHereAction()->trigger();
    window->host().contextMenu()->hide();
    EXPECT_EQ(probe.column(), 496) << "a menu opened by key puts it in the middle";

    frame();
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

TEST_F(Probe, ItsWindowIsNotModalMovesTheProbeAndClosingItRemovesTheProbe)
{
    ProbeTool& probe = tools->probe();
    probe.place(10);
    EXPECT_TRUE(probe.probeWindow().valuesText().isEmpty()) << "nothing to show before the first frame";
    frame();
    probe.place(5000);
    EXPECT_EQ(probe.column(), wave::areaWidth - 1) << "clamped into the area";
    ProbeWindow& probeWindow = probe.probeWindow();
    EXPECT_TRUE(probeWindow.isWindow());
    EXPECT_FALSE(probeWindow.isModal());
    EXPECT_FALSE(probeWindow.accessibleName().isEmpty());
    for (const QWidget* child : probeWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(child->accessibleName().isEmpty()) << child->metaObject()->className();

    probeWindow.columnBox()->setValue(123);
    EXPECT_EQ(probe.column(), 123);
    EXPECT_TRUE(probeWindow.windowTitle().contains(QStringLiteral("123")));

    probeWindow.close();
    EXPECT_FALSE(probe.column());
}

// The probe window belongs to the main window: closing the main window
// still ends the program while the probe window is open.
TEST_F(Probe, ClosingTheMainWindowEndsTheProgramWithTheProbeWindowOpen)
{
    showActive();
    tools->probe().place(200);
    ASSERT_TRUE(tools->probe().probeWindow().isVisible());
    bool stillRunning = false;
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QTimer::singleShot(3000, qApp, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(stillRunning);
}

} // namespace
