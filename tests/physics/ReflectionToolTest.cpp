// Reflection at an end on the window: off at start, wave 2's bars locked to
// wave 1's while it is on, nothing drawn past the end, the end dragged, and
// the incident wave coming in from rest.

#include "PhysicsTest.h"
#include "physics/ReflectionTool.h"
#include "wave/Reflection.h"
#include "wave/Traces.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "widgets/ScrollBar.h"
#include "window/SetupModel.h"
#include "window/WindowControls.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

class ReflectionToolTest : public WindowTest {
protected:
    ReflectionToolTest()
        : tool(install<ReflectionTool>())
    {
    }

    std::vector<ScrollBar*> wave2Bars() const
    {
        const WindowControls& c = window->controls();
        return {c.wave2.amplitude, c.wave2.wavelength, c.wave2.phase, c.speed2Bar};
    }

    void mouse(QEvent::Type type, int x, Qt::MouseButtons buttons)
    {
        Image* area = window->drawingArea();
        const QPointF at(x, 100);
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }

    ReflectionTool& tool;
};

TEST_F(ReflectionToolTest, OffAtStartAndWhileOnWave2FollowsWave1WithItsBarsLocked)
{
    EXPECT_EQ(tool.kind(), wave::noReflection);
    EXPECT_TRUE(tool.kindAction(wave::noReflection)->isChecked());
    EXPECT_FALSE(tool.fromRestAction()->isEnabled());
    EXPECT_FALSE(tool.end().isActive());
    EXPECT_EQ(state.reflection, wave::noReflection);
    for (const ScrollBar* bar : wave2Bars())
        EXPECT_TRUE(bar->isEnabled());

    SetupModel& setup = window->setup();
    setup.setWave(1, {45, 321, 7, 4});
    tool.kindAction(wave::fixedEnd)->trigger();
    EXPECT_EQ(state.reflection, wave::fixedEnd);
    EXPECT_EQ(state.endColumn, wave::startEndColumn);
    EXPECT_TRUE(tool.fromRestAction()->isEnabled());
    EXPECT_EQ(setup.wave2(), setup.wave1());
    for (const ScrollBar* bar : wave2Bars()) {
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_TRUE(bar->toolTip().contains(QStringLiteral("odrazem vlny 1"))) << bar->toolTip().toStdString();
    }
    setup.setAmplitude(1, 20);
    EXPECT_EQ(setup.wave2().amplitude, 20) << "wave 2's bars show what it has";

    tool.kindAction(wave::noReflection)->trigger();
    EXPECT_EQ(state.reflection, wave::noReflection);
    EXPECT_FALSE(tool.end().isActive());
    for (const ScrollBar* bar : wave2Bars()) {
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_TRUE(bar->toolTip().isEmpty());
    }
}

// Past the end the area shows only the shade and the wall: no trace. At a
// fixed end the resulting trace begins its line at column L on its baseline.
TEST_F(ReflectionToolTest, NothingIsDrawnPastTheEndAndTheResultHasANodeThere)
{
    window->setup().setSpeed(1, 5);
    tool.set(wave::fixedEnd, 700);
    for (int t = 0; t < 37; ++t)
        frame();
    const QRgb shade = ReflectionEnd::shade.rgb() & 0xffffff;
    const QRgb wall = ReflectionEnd::wall.rgb() & 0xffffff;
    for (int x = 701; x < wave::areaWidth; ++x)
        for (int y = 0; y < wave::areaHeight; ++y) {
            const QRgb c = pixel(x, y);
            ASSERT_TRUE(c == shade || c == wall) << x << ", " << y;
        }
    EXPECT_EQ(wave::rowv(state, 700), state.axisv);
    EXPECT_TRUE(physics_test::beginsLineAt(picture(), 700, state.axisv, physics_test::red));
}

// A press on the end drags it; the column follows the pointer within the
// end's range, and a press elsewhere leaves it.
TEST_F(ReflectionToolTest, TheEndIsDraggedByThePointer)
{
    tool.set(wave::freeEnd, 600);
    mouse(QEvent::MouseButtonPress, 300, Qt::LeftButton);
    mouse(QEvent::MouseMove, 250, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 250, Qt::NoButton);
    EXPECT_EQ(tool.endColumn(), 600) << "a press away from the end";
    mouse(QEvent::MouseButtonPress, 603, Qt::LeftButton);
    mouse(QEvent::MouseMove, 420, Qt::LeftButton);
    EXPECT_EQ(state.endColumn, 420);
    mouse(QEvent::MouseMove, 5000, Qt::LeftButton);
    EXPECT_EQ(state.endColumn, wave::lastEndColumn);
    mouse(QEvent::MouseMove, 410, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 410, Qt::NoButton);
    mouse(QEvent::MouseMove, 100, Qt::NoButton);
    EXPECT_EQ(tool.endColumn(), 410);
    EXPECT_EQ(state.endColumn, 410);

    // The keyboard's way: the menu's commands.
    tool.moveLeftAction()->trigger();
    EXPECT_EQ(state.endColumn, 405);
    tool.moveRightAction()->trigger();
    tool.moveRightAction()->trigger();
    EXPECT_EQ(state.endColumn, 415);
    tool.set(wave::noReflection, 415);
    EXPECT_FALSE(tool.moveLeftAction()->isEnabled());
}

// From rest the motion starts with wave 1's offset at 0 and its front moves
// with it; Stop holds the front and a step back takes it back one tick.
TEST_F(ReflectionToolTest, FromRestTheFrontFollowsTheMotionAndItsSteps)
{
    SetupModel& setup = window->setup();
    setup.setSpeed(1, 4);
    setup.setRunning(false);
    tool.set(wave::fixedEnd, 500);
    tool.fromRestAction()->trigger();
    EXPECT_TRUE(setup.isRunning());
    EXPECT_EQ(state.fromRest, 1);
    for (int t = 0; t < 25; ++t)
        frame();
    EXPECT_EQ(wave::frontColumn(state), 100);
    EXPECT_EQ(wave::deflection1(state, 101), 0);
    setup.setRunning(false);
    frame();
    EXPECT_EQ(wave::frontColumn(state), 100);
    window->controls().stepBackButton->click();
    EXPECT_EQ(wave::frontColumn(state), 96);
    tool.set(wave::noReflection, 500);
    EXPECT_EQ(state.fromRest, 0);
}

} // namespace
