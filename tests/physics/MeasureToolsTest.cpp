// Measuring on the picture: the stopwatch of the program's ticks, timed over
// one period by stepping, and the two markers, snapped to neighbouring
// crests, against the wavelength.

#include "PhysicsTest.h"
#include "physics/MarkerTool.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "physics/StopwatchTool.h"
#include "wave/Probe.h"
#include "wave/Timing.h"
#include "wave/Traces.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "window/SetupModel.h"
#include "widgets/NumberFormat.h"
#include "window/WindowControls.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MeasureTools : public PhysicsTest {
protected:
    MeasureTools()
        : markers(install<MarkerTool>())
        , stopwatch(install<StopwatchTool>())
    {
        SetupModel& setup = window->setup();
        setup.setWavelength(1, 350);
        setup.setSpeed(1, 3);
        frame();
    }

    void mouse(QEvent::Type type, int x, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Image* area = window->drawingArea();
        const QPointF at(x, 300);
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(area, &event);
    }

    void drag(int from, int to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }

    // The columns of wave 1's crests, from its exact deflections.
    std::vector<int> crests1() const
    {
        std::vector<int> found;
        for (int x = 1; x < wave::areaWidth - 1; ++x)
            if (wave::deflection1(state, x) > wave::deflection1(state, x - 1) &&
                wave::deflection1(state, x) >= wave::deflection1(state, x + 1))
                found.push_back(x);
        return found;
    }

    MarkerTool& markers;
    StopwatchTool& stopwatch;
};

TEST_F(MeasureTools, BothAreOffAtStart)
{
    EXPECT_FALSE(markers.isActive());
    EXPECT_FALSE(markers.action()->isChecked());
    EXPECT_FALSE(markers.moveMenu()->isEnabled());
    EXPECT_FALSE(stopwatch.isActive());
    EXPECT_FALSE(stopwatch.stopwatch().isRunning());
}

// Stepped with Fw over one period of wave 1 (until it has travelled one
// wavelength), the stopwatch reads the period that the probe window prints,
// within a tick; Rev takes a tick back; while the motion runs it counts each
// tick, and Stop stops it.
TEST_F(MeasureTools, TheStopwatchOverOnePeriodByStepsIsThePrintedPeriod)
{
    window->setup().setRunning(false);
    tools->probe().place(500);
    frame();
    const QRegularExpressionMatch printed = QRegularExpression(QStringLiteral("Vlna 1: perioda ([\\d,]+) tiku"))
                                                .match(tools->probe().probeWindow().figuresText());
    ASSERT_TRUE(printed.hasMatch()) << tools->probe().probeWindow().figuresText().toStdString();
    const double period = printed.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    stopwatch.runAction()->trigger();
    EXPECT_TRUE(stopwatch.isActive()) << "starting shows it";
    const double wavelength = 2 * M_PI * state.div1;
    const std::int32_t start = state.shift1;
    while (state.shift1 - start < wavelength) {
        window->controls().stepForwardButton->click();
        frame();
    }
    EXPECT_LE(std::fabs(static_cast<double>(stopwatch.stopwatch().ticks()) - period), 1.0)
        << stopwatch.stopwatch().ticks() << " against " << period;
    const std::int64_t stepped = stopwatch.stopwatch().ticks();
    window->controls().stepBackButton->click();
    frame();
    EXPECT_EQ(stopwatch.stopwatch().ticks(), stepped - 1);

    window->setup().setRunning(true);
    for (int t = 0; t < 10; ++t)
        frame();
    EXPECT_EQ(stopwatch.stopwatch().ticks(), stepped + 9);
    window->setup().setRunning(false);
    frame();
    frame();
    EXPECT_EQ(stopwatch.stopwatch().ticks(), stepped + 9);
    EXPECT_TRUE(stopwatch.text().contains(QStringLiteral("Stopky: ") + fixedNumber((stepped + 9) / 100.0, 2) + " s"))
        << stopwatch.text().toStdString();
    stopwatch.runAction()->trigger();
    stopwatch.resetAction()->trigger();
    EXPECT_EQ(stopwatch.stopwatch().ticks(), 0);
}

// Let go a few columns from two neighbouring crests of wave 1 (the other
// traces hidden), the markers snap to them, and their distance is wave 1's
// wavelength within a column; held with Shift, a marker stays put.
TEST_F(MeasureTools, MarkersAtNeighbouringCrestsAreOneWavelengthApart)
{
    window->setup().setRunning(false);
    showTraces(true, false, false);
    frame();
    markers.action()->trigger();
    ASSERT_TRUE(markers.isOn());
    const std::vector<int> crests = crests1();
    ASSERT_GE(crests.size(), 2u);
    const auto [a, b] = markers.columns();
    drag(a, crests[0] + 5);
    drag(b, crests[1] - 4);
    EXPECT_EQ(markers.columns()[0], crests[0]);
    EXPECT_EQ(markers.columns()[1], crests[1]);
    const double wavelength = 2 * M_PI * state.div1;
    EXPECT_LE(std::fabs(std::abs(markers.columns()[1] - markers.columns()[0]) - wavelength), 1.0);
    EXPECT_TRUE(markers.distanceText(state).contains(QStringLiteral(" = 1") + NumberFormat::forTexts().decimalSeparator() +
                                                      QStringLiteral("00 λ₁")))
        << markers.distanceText(state).toStdString();

    drag(crests[1], crests[1] - 5, Qt::ShiftModifier);
    EXPECT_EQ(markers.columns()[1], crests[1] - 5);
    // The keyboard's way: the menu's commands, without snapping.
    ASSERT_TRUE(markers.moveMenu()->isEnabled());
    markers.moveMenu()->actions()[3]->trigger();
    EXPECT_EQ(markers.columns()[1], crests[1]);
    markers.moveMenu()->actions()[0]->trigger();
    EXPECT_EQ(markers.columns()[0], crests[0] - 5);
    markers.moveMenu()->actions()[1]->trigger();
    const wave::ProbeReadout readout = wave::probeReadout(state, crests[0]);
    EXPECT_TRUE(markers.deflectionText(state, 0).startsWith(
        QStringLiteral("A: y₁ = ") + fixedNumber(std::fabs(readout.one / 10.0), 1)))
        << markers.deflectionText(state, 0).toStdString();
}

} // namespace
