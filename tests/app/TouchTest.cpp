// A finger in the main window: a long press opens the drawing area's menu
// with items tall enough for a finger, a finger drags and removes the probe,
// and the scroll bars answer touches as they answer clicks.
#include "lesson/ProgramTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "tests/picture/PictureTestSupport.h"
#include "widgets/LongPress.h"
#include "widgets/TouchMenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QPointingDevice>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs against the program's full tool list in a shown, active window, with touches made by QTest
// on one test device. The two gesture helpers press, wait or move, and lift the same touch point
// 0, so a gesture is over when its helper returns. Tests that must look while the finger is still
// down send the press and release themselves. Positions are in the coordinates of the widget that
// is touched.
class TouchTest : public PictureTest {
protected:
    TouchTest()
        : PictureTest(programTools())
        , physics(window->host().tool<PhysicsTools>())
        , touchscreen(QTest::createTouchDevice())
    {
        showActive();
    }

    // A failed ASSERT leaves a test at once, perhaps with the menu open. It is closed here, while
    // the base class still has its window.
    ~TouchTest() override { window->host().contextMenu()->hide(); }

    QWidget* area() const { return window->drawingArea(); }
    QMenu* menu() const { return window->host().contextMenu(); }

    // The wait runs the event loop, so timers started by the press can fire while the finger is
    // down.
    void hold(QWidget* widget, QPoint at, int milliseconds)
    {
        QTest::touchEvent(widget, touchscreen).press(0, at);
        QTest::qWait(milliseconds);
        QTest::touchEvent(widget, touchscreen).release(0, at);
        QApplication::processEvents();
    }

    void drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::touchEvent(widget, touchscreen).press(0, from);
        constexpr int steps = 6;
        // Multiplying before dividing makes the last move land exactly on the end point. From
        // column 700 to 800 the moves go to 717, 733, 750, 767, 783 and 800, as QPoint rounds each
        // quotient.
        for (int i = 1; i <= steps; ++i)
            QTest::touchEvent(widget, touchscreen).move(0, from + (to - from) * i / steps);
        QTest::touchEvent(widget, touchscreen).release(0, to);
        QApplication::processEvents();
    }

    // The smallest height of the menu's items, separators left out.
    static int lowestItem(const QMenu& shown)
    {
        // Also the result for a menu without visible items.
        int lowest = 1000;
        for (QAction* action : shown.actions())
            if (!action->isSeparator() && action->isVisible())
                lowest = std::min(lowest, shown.actionGeometry(action).height());
        return lowest;
    }

    PhysicsTools& physics;
    QPointingDevice* touchscreen;
};

TEST_F(TouchTest, AHeldFingerOpensTheMenuWhereItIsWithTallItemsAndAShortTapDoesNot)
{
    const QPoint at(400, 200);
    hold(area(), at, 100);
    // Outlasts the full holding time, so a press timer that the release failed to stop would open
    // the menu here and be caught.
    QTest::qWait(LongPress::holdMilliseconds + 200);
    EXPECT_FALSE(menu()->isVisible()) << "a tap is no long press";

    // The finger stays down during the wait, since the menu has to open before the release and not
    // because of it.
    QTest::touchEvent(area(), touchscreen).press(0, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu()->isVisible(); }, 3000));
    // Where the finger is: at its column, lifted only as far as the screen
    // needs to hold the taller menu.
    const QPoint finger = area()->mapToGlobal(at);
    EXPECT_EQ(menu()->pos().x(), finger.x());
    EXPECT_LE(menu()->pos().y(), finger.y());
    EXPECT_TRUE(menu()->pos().y() == finger.y() || menu()->geometry().bottom() == menu()->screen()->geometry().bottom())
        << menu()->pos().y();
    QTest::touchEvent(area(), touchscreen).release(0, at);
    QApplication::processEvents();
    EXPECT_TRUE(menu()->isVisible()) << "lifting the finger leaves the menu open";
    EXPECT_GE(lowestItem(*menu()), TouchMenuStyle::itemHeight);
    // The items keep their keys and checks.
    QAction* envelope = physics.envelopeAction();
    EXPECT_TRUE(menu()->actions().contains(envelope));
    EXPECT_EQ(envelope->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(envelope->isCheckable());
    EXPECT_TRUE(envelope->isShortcutVisibleInContextMenu());
    // In Qt a style set on a widget does not pass to its child widgets, so each submenu has to be
    // given it as well. The pointers are compared: it must be the same style object.
    for (QAction* action : menu()->actions())
        if (QMenu* submenu = action->menu())
            EXPECT_EQ(submenu->style(), menu()->style()) << "submenus too: " << submenu->title().toStdString();
    menu()->hide();

    // A right click afterwards opens the menu as it always was.
    window->host().openContextMenu(at);
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_LT(lowestItem(*menu()), TouchMenuStyle::itemHeight);
    // Qt keeps this attribute set while a widget has a style of its own, so false means that the
    // touch style was taken off again.
    EXPECT_FALSE(menu()->testAttribute(Qt::WA_SetStyle));
}

TEST_F(TouchTest, AFingerDragsTheProbeLineAndAHeldFingerOnItRemovesIt)
{
    ProbeTool& probe = physics.probe();
    probe.place(300);
    // The press is 4 pixels inside the edge of the grip, yet the line must end at 520, the
    // finger's own column: the distance at which it was taken is not kept.
    drag(area(), QPoint(300 + ProbeTool::touchGrip - 4, 250), QPoint(520, 260));
    EXPECT_EQ(probe.column(), 520) << "a finger beside the line takes it";
    drag(area(), QPoint(700, 250), QPoint(800, 250));
    EXPECT_EQ(probe.column(), 520) << "a finger away from the line leaves it";
    EXPECT_FALSE(menu()->isVisible());

    // 4 pixels beside the line at 520. The probe must go while the finger is still down; the
    // release afterwards must not bring up the menu.
    QTest::touchEvent(area(), touchscreen).press(0, QPoint(524, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !probe.column().has_value(); }, 3000));
    QTest::touchEvent(area(), touchscreen).release(0, QPoint(524, 100));
    QApplication::processEvents();
    EXPECT_FALSE(menu()->isVisible()) << "the long press on the line removes the probe and opens no menu";
    EXPECT_FALSE(physics.removeProbeAction()->isEnabled());
}

// Touches reach the bars as Qt's mouse events made of them: an arrow and the
// trough step by 1, the thumb follows the finger.
TEST_F(TouchTest, AScrollBarAnswersTouchesAsClicks)
{
    ScrollBar* bar = window->controls().speed1Bar;
    bar->setValue(30);
    // The style works out the rectangles of the bar's parts from this option, so it needs the
    // bar's range, value and steps.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const auto part = [&](QStyle::SubControl control) {
        // The thumb moves with the value, so the position is read again at each call; otherwise
        // the rectangle would be that of an earlier value.
        option.sliderPosition = option.sliderValue = bar->value();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    };
    // One touch must give exactly one step. Were it answered both as a touch and as the mouse
    // event made of it, the value would be 32.
    hold(bar, part(QStyle::SC_ScrollBarAddLine).center(), 20);
    EXPECT_EQ(bar->value(), 31) << "the right arrow";
    hold(bar, part(QStyle::SC_ScrollBarSubLine).center(), 20);
    EXPECT_EQ(bar->value(), 30) << "the left arrow";
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    hold(bar, QPoint(thumb.right() + 4, thumb.center().y()), 20);
    EXPECT_EQ(bar->value(), 31) << "the trough right of the thumb";
    // The rectangle was taken at 30 and the bar is now at 31. The thumb can only have moved right
    // since, so this point is still in the trough.
    hold(bar, QPoint(thumb.left() - 4, thumb.center().y()), 20);
    EXPECT_EQ(bar->value(), 30) << "the trough left of the thumb";

    const QRect grooveRect = part(QStyle::SC_ScrollBarGroove);
    const QPoint from = part(QStyle::SC_ScrollBarSlider).center();
    // The finger holds the thumb by its centre and goes on to the groove's edge, further than the
    // centre can follow, so the value has to stop at the maximum.
    drag(bar, from, QPoint(grooveRect.right(), from.y()));
    EXPECT_EQ(bar->value(), bar->maximum()) << "the thumb dragged to the end";
    drag(bar, part(QStyle::SC_ScrollBarSlider).center(), QPoint(grooveRect.left(), from.y()));
    EXPECT_EQ(bar->value(), bar->minimum());
}

} // namespace
