// The classroom view: its layout at the sizes of a board, a laptop, a tablet
// and a small screen; its − and + step the same integers as the main
// window's bars' arrows, held down too; its set-ups are the menu's; the
// window's keys work in it.
#include "lesson/ClassroomTool.h"
#include "lesson/ClassroomValue.h"
#include "lesson/ClassroomView.h"
#include "lesson/ProgramTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeLine.h"
#include "physics/ProbeTool.h"
#include "physics/ScenarioMenu.h"
#include "picture/ProjectorView.h"
#include "tests/picture/PictureTestSupport.h"
#include "wave/Scenario.h"
#include "widgets/TouchMenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using L = ClassroomLayout;

struct ScreenCase {
    QSize size;
    const char* what;
};
// Wide and upright shapes both belong here, since the panels may lie beside the picture or above
// it. The text only names the case in failure messages.
const ScreenCase screens[] = {
    {{1920, 1080}, "a board or a laptop"},
    {{1280, 800}, "a tablet"},
    {{3840, 2160}, "a 4K board"},
    {{800, 600}, "a small screen"},
    {{800, 1280}, "a tablet held upright"},
    {{1054, 2281}, "a phone's page of 390 x 844, drawn smaller to hold the window"},
};

// Every control inside the screen, at least 48 x 48, 8 apart from every
// other and off the picture, at every size, panels shown or folded.
TEST(ClassroomLayoutTest, EveryControlFitsTheScreenApartFromTheOthersAndLargeEnough)
{
    for (const ScreenCase& screen : screens) {
        for (const bool shown : {true, false}) {
            const L layout = L::of(screen.size, shown);
            const std::string where = std::string(screen.what) + (shown ? ", panels shown" : ", panels folded");
            const QRect whole(QPoint(0, 0), screen.size);
            const std::vector<QRect> controls = layout.controls();
            // 42 controls with the panels shown and 10 folded. The count is checked first because
            // the loop below would pass just as well on a list that had lost a control. A control
            // added to the layout has to be added to this sum.
            EXPECT_EQ(controls.size(), shown ? 10u + 2 * 13u + 6u : 10u) << where;
            ASSERT_TRUE(whole.contains(layout.picture)) << where;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const QRect& a = controls[i];
                EXPECT_TRUE(whole.contains(a)) << where << ", control " << i;
                EXPECT_GE(a.width(), L::minimumControl) << where << ", control " << i;
                EXPECT_GE(a.height(), L::minimumControl) << where << ", control " << i;
                EXPECT_FALSE(a.intersects(layout.picture)) << where << ", control " << i;
                // Both rectangles of a pair grow by half the gap, so they stay apart only if at
                // least a whole gap lies between them across or down. With a gap of 8 each side
                // moves by 4: a control that ends before column 100 and one that starts at 108
                // just touch and pass, while one that starts at 107 overlaps and fails.
                const QRect spaced = a.adjusted(-L::gap / 2, -L::gap / 2, L::gap / 2, L::gap / 2);
                // Starting at i + 1 tests each pair once and keeps a control from being compared
                // with itself.
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(spaced.intersects(controls[j].adjusted(-L::gap / 2, -L::gap / 2, L::gap / 2,
                                                                        L::gap / 2)))
                        << where << ", controls " << i << " and " << j;
            }
            // The panels do not cover one another either.
            if (shown) {
                EXPECT_FALSE(layout.waves[0].frame.intersects(layout.waves[1].frame)) << where;
                EXPECT_FALSE(layout.waves[0].frame.intersects(layout.motion.frame)) << where;
                EXPECT_FALSE(layout.waves[1].frame.intersects(layout.motion.frame)) << where;
                for (const QRect& frame : {layout.waves[0].frame, layout.waves[1].frame, layout.motion.frame}) {
                    EXPECT_TRUE(whole.contains(frame)) << where;
                    EXPECT_FALSE(frame.intersects(layout.picture)) << where;
                }
            }
            // Printed for reading only; no expectation depends on these numbers.
            std::cout << screen.size.width() << " x " << screen.size.height() << (shown ? " shown " : " folded")
                      << ": unit " << layout.unit << ", columns " << layout.columns << ", picture "
                      << layout.picture.width() << " x " << layout.picture.height() << ", bottom buttons "
                      << layout.bottom[0].width() << " x " << layout.bottom[0].height() << "\n";
        }
        // Folded, the picture has more room than with the panels: beside
        // them, more width; above them, more height.
        const QRect folded = L::of(screen.size, false).picture;
        const QRect shown = L::of(screen.size, true).picture;
        // contains() is also true of equal rectangles, so the second half is what demands a real
        // gain. Together they rule out a folded layout that wins width but gives up height, or the
        // other way round.
        EXPECT_TRUE(folded.contains(shown) && folded != shown) << screen.what;
    }
}

// Opens the classroom view over a main window that has all the program's tools, so that each test
// starts with the view showing. The tests press the view's controls and read the result from the
// main window's set-up, bars and tools, which shows that the view acts on the same state and keeps
// none of its own. The base class has made the window before the references to its tools are
// taken.
class ClassroomTest : public PictureTest {
protected:
    ClassroomTest()
        : PictureTest(programTools())
        , classroom(window->host().tool<ClassroomTool>())
        , physics(window->host().tool<PhysicsTools>())
    {
        showActive();
        classroom.action()->trigger();
        // Fetched only after the action has opened the view. The frame that follows lets the view
        // show the current values before a test reads them.
        view = classroom.view();
        frame();
    }

    ~ClassroomTest() override
    {
        // The tool is asked again, because a test may have closed the view already and the stored
        // pointer says nothing about that. This body runs before the base class's destructor, so
        // the view closes while the window still exists.
        if (classroom.view())
            classroom.view()->close();
    }

    // The main window's bar behind one value of the view, against which the tests measure the
    // view's buttons and boxes. A wave number other than 1 means wave 2. Speed comes through the
    // default case, as its bars sit beside the two wave groups and not inside them.
    ScrollBar* bar(int wave, L::Value value) const
    {
        const WindowControls& c = window->controls();
        const WaveControls& w = wave == 1 ? c.wave1 : c.wave2;
        switch (value) {
        case L::Amplitude:
            return w.amplitude;
        case L::Wavelength:
            return w.wavelength;
        case L::Phase:
            return w.phase;
        default:
            return wave == 1 ? c.speed1Bar : c.speed2Bar;
        }
    }

    ClassroomTool& classroom;
    PhysicsTools& physics;
    ClassroomView* view = nullptr;
};

TEST_F(ClassroomTest, TheViewOpensFullScreenWithItsControlsAtTheLayoutsPlaces)
{
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_TRUE(classroom.action()->isChecked());
    // Holds only on a test screen of 1920 x 1080, since a full-screen window takes the size of its
    // screen.
    EXPECT_EQ(view->size(), QSize(1920, 1080));
    EXPECT_EQ(view->picture()->geometry(), view->currentLayout().picture);
    for (int i = 0; i < L::bottomCount; ++i) {
        QPushButton* button = view->bottomButton(static_cast<L::Bottom>(i));
        EXPECT_EQ(button->geometry(), view->currentLayout().bottom[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_FALSE(button->accessibleName().isEmpty());
    }
    // The label names what a press will do and not the present state: Stop means that the waves
    // are running when the view opens. The Czech texts below are compared literally, so rewording
    // a label means changing it here as well.
    EXPECT_EQ(view->bottomButton(L::StopStart)->text(), QStringLiteral("Stop"));
    EXPECT_EQ(view->shownToggle(1)->text(), QStringLiteral("Vlna 1"));
    EXPECT_EQ(view->directionToggle(0)->text(), QStringLiteral("proti sobě"));
    EXPECT_EQ(view->baselinesToggle(2)->text(), QStringLiteral("1+2+3"));
    EXPECT_EQ(view->valueBox(1, L::Amplitude)->text(), QString::number(window->setup().wave1().amplitude));
    EXPECT_EQ(view->minusButton(2, L::Speed)->accessibleName(), QStringLiteral("Rychlost vlny 2: méně"));

    // Folded, the panels' controls go and the picture takes their room.
    const int shownWidth = view->picture()->width();
    view->bottomButton(L::Panels)->click();
    EXPECT_FALSE(view->panelsShown());
    EXPECT_FALSE(view->plusButton(1, L::Amplitude)->isVisible());
    EXPECT_GT(view->picture()->width(), shownWidth);
    view->bottomButton(L::Panels)->click();
    EXPECT_TRUE(view->plusButton(1, L::Amplitude)->isVisible());

    // Leaving must also uncheck the action, or the next trigger would toggle it the wrong way.
    view->bottomButton(L::Leave)->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(classroom.action()->isChecked());
}

// One press of − or + is one click of the bar's arrow, at the ends too.
TEST_F(ClassroomTest, MinusAndPlusStepTheBarsIntegersAsTheirArrowsDo)
{
    for (int wave = 1; wave <= 2; ++wave) {
        for (int i = 0; i < L::valueCount; ++i) {
            const auto value = static_cast<L::Value>(i);
            ScrollBar* control = bar(wave, value);
            // Both ends and the middle: at an end one of the two directions has no room left, and
            // the button must then do just what the arrow does there.
            for (const int start : {control->minimum(), (control->minimum() + control->maximum()) / 2,
                                    control->maximum()}) {
                for (const bool up : {false, true}) {
                    control->setValue(start);
                    control->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
                    // The expected value is taken from the bar itself, so the test holds for any
                    // step size and any behaviour at the ends.
                    const int byArrow = control->value();
                    // Back to the start, or the button's step would be added to the arrow's.
                    control->setValue(start);
                    (up ? view->plusButton(wave, value) : view->minusButton(wave, value))->click();
                    EXPECT_EQ(control->value(), byArrow)
                        << "wave " << wave << ", value " << i << ", from " << start << (up ? " up" : " down");
                }
            }
        }
    }
    frame();
    EXPECT_EQ(view->valueBox(2, L::Speed)->text(), QString::number(window->setup().wave2().speed));
}

// Held down, + steps once at the press and once at each repeat, as a held
// arrow does, and stops at the end of the range.
TEST_F(ClassroomTest, AHeldPlusRepeatsOneStepAtATimeUpToTheEnd)
{
    ScrollBar* control = bar(1, L::Amplitude);
    // Six steps of room for a wait of three clicks, so that normally each click can be seen to
    // move the bar by one.
    control->setValue(control->maximum() - 6);
    QPushButton* plus = view->plusButton(1, L::Amplitude);
    // Counts every click, from the mouse or from a repeat, for both halves of the test; it is not
    // reset between them.
    QSignalSpy steps(plus, &QPushButton::clicked);
    QTest::mousePress(plus, Qt::LeftButton, {}, plus->rect().center());
    // The repeats come from a timer, which runs only while the wait keeps the event loop going.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.count() >= 3; }, 5000));
    QTest::mouseRelease(plus, Qt::LeftButton, {}, plus->rect().center());
    // Read after the release, so that a click sent by the release is counted too. With a maximum
    // of 100 the bar starts at 94: four clicks must give 98, and nine, on a slow machine, give 100
    // through the min below.
    const int repeats = static_cast<int>(steps.count());
    EXPECT_EQ(control->value(), std::min(control->maximum(), control->maximum() - 6 + repeats));

    control->setValue(control->maximum() - 2);
    QTest::mousePress(plus, Qt::LeftButton, {}, plus->rect().center());
    // Two steps of room and at least five more clicks: three or more of them arrive at the maximum
    // and must change nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.count() >= repeats + 5; }, 5000));
    QTest::mouseRelease(plus, Qt::LeftButton, {}, plus->rect().center());
    EXPECT_EQ(control->value(), control->maximum()) << "a held + stops at the end";
}

// A drag along the value moves it from where it was, clamped by the bar.
TEST_F(ClassroomTest, ADragAlongTheValueMovesIt)
{
    ScrollBar* control = bar(1, L::Wavelength);
    // Must lie inside the bar's range with room above it for the drag, or the bar would clamp and
    // the exact comparison fail.
    control->setValue(500);
    ClassroomValue* box = view->valueBox(1, L::Wavelength);
    const QPoint from = box->rect().center();
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, from + QPoint(60, 0));
    EXPECT_EQ(control->value(), 500 + box->stepsFor(60));
    // Guards the line above, which would also hold if stepsFor(60) were 0 and the drag did
    // nothing.
    EXPECT_GT(control->value(), 500);
    // Still the same drag, as the button has not been released. The distance is far beyond any
    // range, so the bar has to stop it at its minimum.
    QTest::mouseMove(box, from + QPoint(-100000, 0));
    EXPECT_EQ(control->value(), control->minimum());
    QTest::mouseRelease(box, Qt::LeftButton, {}, from);
}

// The set-ups button opens the menu's own set-ups, with items for a finger;
// each gives what the same item of the context menu gives.
TEST_F(ClassroomTest, ASetupChosenInTheViewEqualsTheSameChosenFromTheMenu)
{
    view->bottomButton(L::Setups)->click();
    QMenu* shown = view->setupsMenu();
    ASSERT_TRUE(shown->isVisible());
    // The very same menu object, not a copy with equal items, so a set-up added to it appears in
    // both places.
    EXPECT_EQ(shown, physics.scenarioMenu());
    for (QAction* item : shown->actions())
        if (!item->isSeparator())
            EXPECT_GE(shown->actionGeometry(item).height(), TouchMenuStyle::itemHeight);
    const QList<QAction*> items = shown->actions();
    // The index counts separators too and is used for wave::scenarios() below, so that list needs
    // an entry at the same position for every row of the menu, separators included.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->isSeparator())
            continue;
        // Both ways of choosing start from the same default set-up and the same offsets. 17 and 23
        // are neither zero nor equal, so an item that resets or swaps the offsets in one way only
        // is noticed.
        window->setup().apply(wave::Setup{});
        window->setOffsets(17, 23);
        items[i]->trigger();
        // Kept by value, because the set-up is reset and changed again before the comparison.
        const wave::Setup inView = window->setup().snapshot();
        const std::pair inViewOffsets{window->state().shift1, window->state().shift2};
        window->setup().apply(wave::Setup{});
        window->setOffsets(17, 23);
        physics.scenarioMenu()->apply(wave::scenarios()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(window->setup().snapshot(), inView) << items[i]->text().toStdString();
        EXPECT_EQ(std::pair(window->state().shift1, window->state().shift2), inViewOffsets);
    }
    // Triggering an action from code does not dismiss a popup as a click in it would, so the test
    // closes it.
    shown->hide();
}

// The window's keys work in the view; Esc leaves it.
TEST_F(ClassroomTest, TheWindowsKeysWorkInTheView)
{
    // Shortcuts are matched against the active window and its focus, so without these two calls
    // the keys could go elsewhere.
    QApplication::setActiveWindow(view);
    view->setFocus();
    // Compared with the state before the key, so the test does not depend on whether the envelope
    // is on by default.
    const bool envelopeBefore = physics.envelopeAction()->isChecked();
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_NE(physics.envelopeAction()->isChecked(), envelopeBefore);
    EXPECT_EQ(view->bottomButton(L::Envelope)->isChecked(), physics.envelopeAction()->isChecked());
    const bool running = window->setup().isRunning();
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_Space));
    EXPECT_NE(window->setup().isRunning(), running);
    frame();
    // `running` is the state before the key: if the waves ran, they are stopped now and the button
    // offers Start.
    EXPECT_EQ(view->bottomButton(L::StopStart)->text(), running ? QStringLiteral("Start") : QStringLiteral("Stop"));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
}

// The probe's line is dragged in the view's picture as in the main window's
// area, by the mouse and by a finger; a press away from the line or in the
// settings band under the picture leaves it; a finger held on it takes the
// probe away and opens no menu.
TEST_F(ClassroomTest, TheProbeLineIsDraggedInThePictureAsInTheMainWindow)
{
    ProbeTool& probe = physics.probe();
    probe.place(300);
    ProjectorView* picture = view->picture();
    const ProjectorView::Layout layout = picture->currentLayout();
    ASSERT_GT(layout.scale, 1.2) << "a picture larger than the area, so that columns and view pixels differ";
    // The view's point over the centre of a pixel of the picture. At a scale of 1.5 with the
    // picture's corner at (10, 20), column 300 and row 200 give 10 + 300.5 * 1.5 = 460.75 and 20 +
    // 200.5 * 1.5 = 320.75, rounded to (461, 321).
    const auto at = [&](double column, double row) {
        return (QPointF(layout.picture.topLeft()) + QPointF(column + 0.5, row + 0.5) * layout.scale).toPoint();
    };
    const auto mouseDrag = [&](QPoint from, QPoint to) {
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QTest::mouseMove(picture, (from + to) / 2);
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
    };
    // Pressed one column beside the line at 300 and released at 450: the line takes the pointer's
    // own column, 450, and does not keep the distance of the grip, which would give 449.
    mouseDrag(at(301, 200), at(450, 220));
    EXPECT_EQ(probe.column(), 450) << "the mouse on the line";
    mouseDrag(at(600, 200), at(700, 200));
    EXPECT_EQ(probe.column(), 450) << "the mouse away from the line";
    // The press has the line's column, so only its height, in the band, can keep the line from
    // being taken.
    mouseDrag(QPoint(at(450, 0).x(), layout.band.center().y()), at(700, 200));
    EXPECT_EQ(probe.column(), 450) << "the mouse in the settings band";

    QPointingDevice* touchscreen = QTest::createTouchDevice();
    // Four columns inside the finger's reach, farther off the line than the mouse pressed above.
    const QPoint from = at(450 + ProbeTool::touchGrip - 4, 300);
    QTest::touchEvent(picture, touchscreen).press(0, from);
    // Each statement sends an event of its own, as the temporary sequence commits when it is
    // destroyed. The sixth move lands exactly on the end point.
    for (int i = 1; i <= 6; ++i)
        QTest::touchEvent(picture, touchscreen).move(0, from + (at(200, 310) - from) * i / 6);
    QTest::touchEvent(picture, touchscreen).release(0, at(200, 310));
    QApplication::processEvents();
    EXPECT_EQ(probe.column(), 200) << "a finger beside the line";

    QTest::touchEvent(picture, touchscreen).press(0, at(203, 100));
    // The finger rests without moving until the probe is gone, which shows as an empty column. The
    // menu is checked only after the release has been processed, so one opened late is caught too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !probe.column().has_value(); }, 3000));
    QTest::touchEvent(picture, touchscreen).release(0, at(203, 100));
    QApplication::processEvents();
    EXPECT_FALSE(window->host().contextMenu()->isVisible());
}

// Dragged to a point of the picture, the line is drawn under that point,
// in a picture larger than the area and in one smaller (a small screen).
TEST_F(ClassroomTest, TheProbeLineIsDrawnWhereItWasDraggedTo)
{
    ProbeTool& probe = physics.probe();
    for (const QSize size : {QSize(1920, 1080), QSize(800, 600)}) {
        view->resize(size);
        // Lets the resize reach the picture before its layout is read; the points computed below
        // depend on the new scale.
        QApplication::processEvents();
        ProjectorView* picture = view->picture();
        const ProjectorView::Layout layout = picture->currentLayout();
        const auto at = [&](double column, double row) {
            return (QPointF(layout.picture.topLeft()) + QPointF(column + 0.5, row + 0.5) * layout.scale).toPoint();
        };
        // The pass before left the line at 450, where the drag would prove nothing.
        probe.place(300);
        QTest::mousePress(picture, Qt::LeftButton, {}, at(300, 200));
        QTest::mouseMove(picture, at(450, 200));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, at(450, 200));
        frame();
        const QImage shown = picture->grab().toImage();
        int dots = 0;
        for (int row = 0; row < 60; ++row) {
            const QPoint under = at(450, row);
            // One column to either side allows for rounding between picture and view. The break
            // counts a row once, however many of its three pixels match.
            for (int dx = -1; dx <= 1; ++dx)
                if (shown.pixelColor(under.x() + dx, under.y()) == ProbeLine::colour) {
                    ++dots;
                    break;
                }
        }
        // Ten of the sixty rows are enough, so the line need not be solid or keep its exact colour
        // in every row.
        EXPECT_GE(dots, 10) << size.width() << " x " << size.height() << ": the line is not under the pointer";
    }
}

// The toggles set the visibility, the direction and the baselines.
TEST_F(ClassroomTest, TheTogglesSetTheGroupsAndTheBoxes)
{
    view->directionToggle(1)->click();
    EXPECT_EQ(window->setup().direction(), 1);
    EXPECT_TRUE(view->directionToggle(1)->isChecked());
    EXPECT_FALSE(view->directionToggle(0)->isChecked());
    view->baselinesToggle(1)->click();
    EXPECT_EQ(window->setup().baselines(), 1);
    // The toggles of a group exclude one another, so pressing the chosen one must not leave the
    // group without a choice.
    view->baselinesToggle(1)->click();
    EXPECT_EQ(window->setup().baselines(), 1) << "a second press keeps the choice";
    EXPECT_TRUE(view->baselinesToggle(1)->isChecked());
    // A single press hides the trace, which relies on wave 2 being shown at the start. The result
    // is pressed twice to see it both go and come back.
    view->shownToggle(2)->click();
    EXPECT_FALSE(window->setup().isShown(wave::Trace::Two));
    view->resultToggle()->click();
    EXPECT_FALSE(window->setup().isShown(wave::Trace::Result));
    view->resultToggle()->click();
    EXPECT_TRUE(window->setup().isShown(wave::Trace::Result));
}

} // namespace
