/*
 * Drives the main window through its own controls and checks the wave state, the readouts and the
 * pixels that result. A typical test sets bars, boxes or buttons, calls frame() and then compares;
 * the window writes to the same state object that the test reads. Speeds, axes and the running
 * flag change as soon as a control signals, whereas amplitudes, readouts and the picture wait for
 * a tick, so a test that skips the frame sees the old ones. The StartUp tests build a window of
 * their own, because they look at moments the fixture has already passed. Expected pictures are
 * drawn with Frame itself, one trace at a time.
 */
#include "raster/Ground.h"
#include "frame/TraceColours.h"
#include "frame/Frame.h"
#include "raster/Canvas.h"
#include "tests/support/WindowTest.h"
#include "wave/Parameters.h"
#include "widgets/Application.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "widgets/Timer.h"
#include "window/WaveWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// QColor::rgb() sets the alpha byte to 0xff. The mask takes it off, so that these values compare
// equal to what pixel() gives, as the plain 0x000000 of black does.
const QRgb ground = groundColour.rgb() & 0xffffff;
constexpr QRgb black = 0x000000;
const QRgb blue = standardColours.one.rgb() & 0xffffff;
const QRgb green = standardColours.two.rgb() & 0xffffff;
const QRgb red = standardColours.result.rgb() & 0xffffff;
// The reference canvases have to be exactly as large as the window's picture, because QImage's ==
// is false for images of different sizes.
const QSize areaSize(wave::areaWidth, wave::areaHeight);

using Window = WindowTest;
using wave::Trace;

TEST_F(Window, StartUpLeavesTheStartState)
{
    const WindowControls& c = window->controls();
    const struct {
        const char* name;
        const ScrollBar* bar;
        int position;
    } bars[] = {{"amplitude of wave 1", c.wave1.amplitude, 60},  {"wavelength of wave 1", c.wave1.wavelength, 100},
                {"phase of wave 1", c.wave1.phase, 0},          {"amplitude of wave 2", c.wave2.amplitude, 60},
                {"wavelength of wave 2", c.wave2.wavelength, 100}, {"phase of wave 2", c.wave2.phase, 0},
                {"speed of wave 1", c.speed1Bar, 0},            {"speed of wave 2", c.speed2Bar, 0}};
    // The bar's name goes into the message, since the line number is the same for all eight bars.
    for (const auto& bar : bars)
        EXPECT_EQ(bar.bar->value(), bar.position) << bar.name;
    EXPECT_TRUE(window->controls().showWave1->isChecked() && window->controls().showWave2->isChecked() && window->controls().showResult->isChecked());
    EXPECT_EQ(window->controls().directionGroup->itemIndex(), 0);
    EXPECT_EQ(window->controls().baselineGroup->itemIndex(), 0);
    EXPECT_EQ(window->controls().stopStartButton->text(), "Stop");
    EXPECT_EQ(state.running, 1);
    EXPECT_EQ(std::vector({state.axis1, state.axis2, state.axisv}), std::vector({67, 201, 411}));
    EXPECT_EQ(std::vector({state.shift1, state.shift2, state.speed1, state.speed2}), std::vector({0, 0, 0, 0}));
    // The amplitudes are 0 although both bars stand at 60: the state takes them over at a tick,
    // and none has run yet.
    EXPECT_EQ(std::vector({state.amp1, state.amp2, state.y1, state.y2, state.yv}), std::vector({0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector({state.div1, state.div2, state.phase1, state.phase2}), std::vector({0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(picture().size(), areaSize);
    // Compares raw bytes and not pixels, so the fourth byte of each pixel has to be 0xff as well.
    EXPECT_TRUE(std::all_of(picture().constBits(), picture().constBits() + picture().sizeInBytes(),
                            [](uchar byte) { return byte == 0xff; }))
        << "the drawing area starts white";
    // The readouts are written by a tick too, so before the first one they have no text.
    for (const Label* readout : {window->controls().wave1.amplitudeReadout, window->controls().wave1.wavelengthReadout, window->controls().wave1.phaseReadout, window->controls().wave2.amplitudeReadout, window->controls().wave2.wavelengthReadout,
                                 window->controls().wave2.phaseReadout, window->controls().speed1Readout, window->controls().speed2Readout})
        EXPECT_TRUE(readout->text().isEmpty());
}

TEST(StartUp, OnlyTheBaselineGroupSignalsAndOnlyOnce)
{
    wave::WaveState state{};
    // Marker values that the start-up would not produce: the bars start at 0 and the axes at 67,
    // 201 and 411. Any write to the state therefore shows.
    state.speed1 = state.speed2 = -5;
    state.axis1 = state.axis2 = state.axisv = -1;
    WaveWindow window(state);
    EXPECT_EQ(std::vector({state.speed1, state.speed2, state.axis1}), std::vector({-5, -5, -1}))
        << "nothing is connected while the layout is applied";

    const WindowControls& c = window.controls();
    // The spies are made after the constructor and before startUp(), so they count only what the
    // start-up itself signals.
    QSignalSpy speed1(c.speed1Bar, &ScrollBar::valueChanged);
    QSignalSpy speed2(c.speed2Bar, &ScrollBar::valueChanged);
    QSignalSpy stopStart(c.stopStartButton, &EnterButton::clicked);
    QSignalSpy ticks(c.ticker, &Timer::ticked);
    QSignalSpy direction(c.directionGroup, &RadioGroup::itemSelected);
    int baselineSelections = 0;
    // Begins as true, so that the check below also fails when the selection never comes. It turns
    // false only if the selection finds the waves not yet running and the window hidden.
    bool runningAtSelection = true;
    // Connected after the window's own connection, so it sees the baselines set.
    QObject::connect(c.baselineGroup, &RadioGroup::itemSelected, [&] {
        ++baselineSelections;
        runningAtSelection = state.running == 1 || window.isVisible();
        EXPECT_EQ(std::vector({state.axis1, state.axis2, state.axisv}), std::vector({67, 201, 411}));
    });

    window.startUp();
    EXPECT_EQ(baselineSelections, 1);
    EXPECT_EQ(direction.count(), 1) << "the direction group has no connection of the window's";
    EXPECT_EQ(speed1.count() + speed2.count() + stopStart.count() + ticks.count(), 0);
    EXPECT_FALSE(runningAtSelection) << "it runs inside the start-up, before the window is shown";
    // The speed bars sent no signal, so nothing was copied from them and the markers are still
    // there.
    EXPECT_EQ(std::vector({state.speed1, state.speed2}), std::vector({-5, -5}));
}

TEST(StartUp, TheProgramStartsWithTheFocusOnTheFirstAmplitudeBar)
{
    // Declared before the window's owner and so destroyed after it: the window works on this
    // object for as long as it lives.
    wave::WaveState state{};
    // The cast is not checked. The test program must have been started with an Application, not a
    // plain QApplication.
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    WaveWindow* mainForm = nullptr;
    application->createForm(mainForm, state);
    // Gone with the test, so that its ticking timer never reaches the state
    // of a test that has ended.
    const std::unique_ptr<WaveWindow> owned(mainForm);
    ASSERT_EQ(application->mainForm(), mainForm);
    application->showMainForm();
    // The platform activates a window some time after it is shown, and only an active window has a
    // focus widget. Both waits are needed before a key can be sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == mainForm->controls().wave1.amplitude; }));
    // The key goes to whichever widget has the focus, so the step from 60 to 61 proves that it
    // reached the right bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(mainForm->controls().wave1.amplitude->value(), 61);
    // The tick is called directly and not waited for. Should the running timer tick as well, the
    // readout and the amplitude still come out as 61.
    mainForm->onTick();
    EXPECT_EQ(mainForm->controls().wave1.amplitudeReadout->text(), "61");
    EXPECT_EQ(state.amp1, 61);
}

TEST_F(Window, TabVisitsEveryControlInOrder)
{
    showActive();
    // Tab enters a radio group at its checked button. With the second direction chosen, the list
    // below expects button(1) there, but button(0) in the untouched baseline group.
    window->controls().directionGroup->setItemIndex(1);
    window->controls().wave1.amplitude->setFocus();
    const std::vector<QWidget*> expected{
        window->controls().wave1.wavelength,          window->controls().wave1.phase, window->controls().wave2.amplitude,          window->controls().wave2.wavelength,
        window->controls().wave2.phase,          window->controls().showWave1,  window->controls().showWave2,           window->controls().showResult,
        window->controls().directionGroup->button(1), window->controls().speed1Bar, window->controls().speed2Bar, window->controls().baselineGroup->button(0),
        window->controls().stopStartButton,             window->controls().stepForwardButton,    window->controls().stepBackButton,             window->controls().wave1.amplitude};
    // The list ends with the bar the walk started from, so it also proves that the tab order
    // closes into a ring.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops at the first wrong control, because every later press would start from the wrong
        // place.
        ASSERT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

TEST_F(Window, KeysStepTheFocusedBarWithinItsRange)
{
    showActive();
    QSignalSpy changes(window->controls().speed1Bar, &ScrollBar::valueChanged);
    window->controls().speed1Bar->setFocus();
    // The steps build on each other: each starts where the one before left the bar, and the third
    // column is the running total of signals. After End the bar stands at 60 with two changes, so
    // Right and PageDown there leave both numbers as they are.
    const struct {
        Qt::Key key;
        int position;
        int changes;
    } steps[] = {
        {Qt::Key_Right, 1, 1}, {Qt::Key_End, 60, 2},  {Qt::Key_Right, 60, 2}, {Qt::Key_PageDown, 60, 2},
        {Qt::Key_Left, 59, 3}, {Qt::Key_Home, 0, 4}, {Qt::Key_Left, 0, 4},
    };
    for (const auto& step : steps) {
        QTest::keyClick(window->controls().speed1Bar, step.key);
        EXPECT_EQ(window->controls().speed1Bar->value(), step.position);
        // No frame() comes in between: the speed is written by the bar's signal and not by a tick.
        EXPECT_EQ(state.speed1, step.position) << "the speed follows the bar";
        EXPECT_EQ(changes.count(), step.changes) << "the speed changes only when the position changes";
    }
}

// The picture a frame must show: the clear and then one run of each trace
// routine in the final order, hidden traces in the ground's colour.
QImage expectedPicture(wave::WaveState state, const FrameSettings& settings, const std::array<Trace, 3>& order)
{
    // The state comes in by value, so drawing the reference picture cannot disturb the state the
    // window goes on using.
    Canvas canvas(areaSize);
    Frame frame(state, settings, canvas);
    // The clear has to come first and the order matters after it, since each trace is laid over
    // what is already on the canvas.
    frame.clear();
    for (const Trace trace : order)
        frame.drawTrace(trace);
    return canvas.image();
}

TEST_F(Window, FramesLayTheShownTracesInOrderOverTheHiddenOnes)
{
    using enum Trace;
    // Each order is a rotation of One, Two, Result that puts the hidden traces first. Drawn later,
    // a hidden trace would cut gaps in the ground's colour into a shown one. With wave 1 and the
    // result shown, only Two is hidden, which gives Two, Result, One and leaves trace 1 on top of
    // the result.
    const struct {
        bool wave1, wave2, result;
        std::array<Trace, 3> order;
    } cases[] = {
        {false, false, false, {One, Two, Result}}, {false, false, true, {One, Two, Result}},
        {false, true, false, {Result, One, Two}},  {false, true, true, {One, Two, Result}},
        {true, false, false, {Two, Result, One}},  {true, false, true, {Two, Result, One}},
        {true, true, false, {Result, One, Two}},   {true, true, true, {One, Two, Result}},
    };
    window->controls().baselineGroup->setItemIndex(2); // all three on one baseline, so that they cross
    // Both waves start with the same amplitude, wavelength and phase. On a shared baseline one
    // trace could then cover the other completely, and the search for its colour would fail.
    window->controls().wave2.amplitude->setValue(37);
    window->controls().wave2.phase->setValue(20);
    for (const auto& c : cases) {
        showTraces(c.wave1, c.wave2, c.result);
        frame();
        // Built after the tick, from the state that the tick left behind, so both pictures show
        // the same amplitudes and offsets.
        const QImage expected = expectedPicture(state, settings(), c.order);
        EXPECT_TRUE(picture() == expected) << "boxes " << c.wave1 << c.wave2 << c.result;
        const std::map<QRgb, bool> mustShow{{blue, c.wave1}, {green, c.wave2}, {red, c.result}};
        // The comparison above relies on Frame for both pictures, so this checks the colours on
        // their own. The scan stops at the first hit, but for a hidden trace it has to go through
        // the whole area.
        for (const auto& [colour, shown] : mustShow) {
            bool seen = false;
            for (int y = 0; y < wave::areaHeight && !seen; ++y)
                for (int x = 0; x < wave::areaWidth && !seen; ++x)
                    seen = pixel(x, y) == colour;
            EXPECT_EQ(seen, shown) << "boxes " << c.wave1 << c.wave2 << c.result << " colour " << colour;
        }
    }
}

// The pixels that one trace covers when its routine runs alone; its axis
// too, which the crossings leave out.
QImage traceAlone(wave::WaveState state, const FrameSettings& settings, Trace trace)
{
    Canvas canvas(areaSize);
    // There is no clear() here. The callers treat every pixel that differs from the ground as part
    // of the trace, so they depend on a new canvas having the ground's colour.
    Frame(state, settings, canvas).drawTrace(trace);
    return canvas.image();
}

TEST_F(Window, WhereTracesCrossTheRightOneLiesOnTop)
{
    // The colours follow from the drawing order, where the last trace wins. With the result hidden
    // the order is Result, One, Two: green wins wherever trace 2 is present, and blue covers the
    // hidden result where only trace 1 meets it.
    const struct {
        bool wave1, wave2, result;
        QRgb allThree, oneAndTwo, oneAndResult;
    } cases[] = {
        {true, true, true, red, green, red},
        {true, false, true, blue, blue, blue}, // trace 1 over the resulting trace
        {true, true, false, green, green, blue},
    };
    window->controls().baselineGroup->setItemIndex(2);
    // Against the 100 of wave 1 this makes the traces run in and out of step, so that they cross
    // in many places and do not coincide.
    window->controls().wave2.wavelength->setValue(61);
    for (const auto& c : cases) {
        showTraces(c.wave1, c.wave2, c.result);
        frame();
        // With the window's own settings a hidden trace would be drawn in the ground's colour and
        // leave no mark. These settings keep both waves but show all traces, so the pixels of a
        // hidden one are found too.
        const FixedSettings allShown(settings().one, settings().two);
        const QImage one = traceAlone(state, allShown, Trace::One);
        const QImage two = traceAlone(state, allShown, Trace::Two);
        const QImage sum = traceAlone(state, allShown, Trace::Result);
        int crossings = 0;
        for (int y = 0; y < wave::areaHeight; ++y) {
            // With the third baseline choice all three axes share this row.
            if (y == 272)
                continue; // the axes lie over their traces
            for (int x = 0; x < wave::areaWidth; ++x) {
                // QImage::pixel() returns the alpha byte too, so the comparison is with the
                // unmasked colour and not with the ground constant above.
                const bool in1 = one.pixel(x, y) != groundColour.rgb();
                const bool in2 = two.pixel(x, y) != groundColour.rgb();
                const bool inV = sum.pixel(x, y) != groundColour.rgb();
                // The most specific case is asked first, since a pixel in all three traces also
                // meets both later conditions. Pixels in one trace only, or in trace 2 and the
                // result without trace 1, are left out.
                QRgb expected = 0;
                if (in1 && in2 && inV)
                    expected = c.allThree;
                else if (in1 && in2)
                    expected = c.oneAndTwo;
                else if (in1 && inV)
                    expected = c.oneAndResult;
                else
                    continue;
                ASSERT_EQ(pixel(x, y), expected) << x << ", " << y;
                ++crossings;
            }
        }
        // Without a minimum the loops would also pass if the traces never met and nothing had been
        // compared.
        EXPECT_GT(crossings, 100) << "the traces cross";
    }
}

TEST_F(Window, WithNoTraceShownOnlyTheThreeAxesRemain)
{
    showTraces(false, false, false);
    frame();
    for (int y = 0; y < wave::areaHeight; ++y) {
        // The axes of the first baseline choice. They stay black when their traces are hidden,
        // while the traces themselves vanish into the ground.
        const bool axis = y == 67 || y == 201 || y == 411;
        for (int x = 0; x < wave::areaWidth; ++x)
            ASSERT_EQ(pixel(x, y), axis ? black : ground) << x << ", " << y;
    }
}

TEST_F(Window, ReadoutsFollowTheDecimalSymbolOfTheLocale)
{
    // The phase bar counts in eighths: position 1 reads 0.125, 8 reads 1 and 100 reads 12.5.
    // Trailing zeros and a bare decimal symbol are dropped.
    const struct {
        QLocale locale;
        int phase;
        const char* readout;
    } cases[] = {
        {QLocale(QLocale::Czech, QLocale::Czechia), 1, "0,125"},
        {QLocale(QLocale::Czech, QLocale::Czechia), 8, "1"},
        {QLocale(QLocale::Czech, QLocale::Czechia), 100, "12,5"},
        {QLocale(QLocale::Czech, QLocale::Czechia), 0, "0"},
        {QLocale::c(), 1, "0.125"},
        {QLocale::c(), 100, "12.5"},
    };
    // The default locale belongs to the whole process, so it is put back at the end. The checks in
    // between are all EXPECT, which lets the test reach that line even when one fails.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        // QLocale::setDefault() tells no widget about the change. The test sends the event itself,
        // and sendEvent() returns only after the window has handled it.
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(window.get(), &change);
        window->controls().wave1.phase->setValue(c.phase);
        window->controls().wave2.phase->setValue(c.phase);
        frame();
        EXPECT_EQ(window->controls().wave1.phaseReadout->text(), c.readout);
        EXPECT_EQ(window->controls().wave2.phaseReadout->text(), c.readout);
    }
    // The loop ends in the C locale, which does not group digits by default and so would prove
    // nothing about the readout of 1500.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    window->controls().wave1.wavelength->setValue(1500);
    frame();
    EXPECT_EQ(window->controls().wave1.wavelengthReadout->text(), "1500") << "no grouping of digits";
    EXPECT_EQ(window->controls().wave1.amplitudeReadout->text(), "60");
    QLocale::setDefault(before);
}

TEST_F(Window, StopHoldsTheWavesAndStepsStillMoveThem)
{
    window->controls().speed1Bar->setValue(10);
    window->controls().speed2Bar->setValue(4);
    QTest::mouseClick(window->controls().stopStartButton, Qt::LeftButton);
    EXPECT_EQ(window->controls().stopStartButton->text(), "Start");
    EXPECT_EQ(window->controls().stopStartButton->accessibleName(), "Spustit pohyb vln");
    EXPECT_EQ(state.running, 0);
    // The speeds are still 10 and 4 here, so offsets of 0 after two ticks show that a stopped wave
    // is drawn but not moved.
    frame();
    frame();
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({0, 0}));

    const QImage before = picture();
    QTest::mouseClick(window->controls().stepForwardButton, Qt::LeftButton);
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({10, -4})) << "Fw moves at once";
    EXPECT_TRUE(picture() == before) << "the picture changes at the next tick";
    frame();
    EXPECT_FALSE(picture() == before);
    QTest::mouseClick(window->controls().stepBackButton, Qt::LeftButton);
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({0, 0}));

    QTest::mouseClick(window->controls().stopStartButton, Qt::LeftButton);
    EXPECT_EQ(window->controls().stopStartButton->text(), "Stop");
    EXPECT_EQ(window->controls().stopStartButton->accessibleName(), "Zastavit pohyb vln");
    // The waves run again, so the step and the tick each add (10, -4), which makes (20, -8).
    QTest::mouseClick(window->controls().stepForwardButton, Qt::LeftButton);
    frame();
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({20, -8})) << "Fw adds to the next tick";
}

TEST_F(Window, NewDirectionReversesWaveTwoFromWhereItStands)
{
    window->controls().speed1Bar->setValue(3);
    window->controls().speed2Bar->setValue(5);
    frame();
    frame();
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({6, -10}));
    QTest::mouseClick(window->controls().baselineGroup->button(0), Qt::LeftButton); // the selected item: nothing happens
    window->controls().directionGroup->setItemIndex(1);
    frame();
    // Only the sign of the step changes: wave 2 goes from -10 to -10 + 5 = -5. Its offset is
    // neither mirrored nor set back to 0.
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({9, -5}));
}

// A drawing area whose bitmap cannot be had makes every frame fail: the
// failure is shown once, and the ticks go on moving the waves meanwhile.
TEST_F(Window, AFailureDuringATickIsShownOnceWhileTheTicksGoOn)
{
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    // At speed 1 the offset of wave 1 counts the ticks, failed or not.
    const std::int32_t& ticks = state.shift1;
    window->controls().speed1Bar->setValue(1);
    // The factor makes the bitmap far too large to allocate. The call with 1.0 further down brings
    // back a usable one.
    window->controls().drawingArea->recreateCanvas(1e6);
    // From here the ticks come from the event loop and not from frame(), so each wait has to be a
    // qWaitFor(), which keeps that loop running.
    window->controls().ticker->setEnabled(true);

    ASSERT_TRUE(QTest::qWaitFor([&] { return application->errorBox() != nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 10; }));
    QMessageBox* box = application->errorBox();
    EXPECT_EQ(box->windowTitle(), "Korvalis");
    EXPECT_TRUE(box->text().endsWith('.')) << box->text().toStdString();
    // Counts visible boxes only, because a closed one may still be among the top-level widgets.
    // Each match adds 1, since the condition converts to 0 or 1.
    const auto openBoxes = [] {
        int boxes = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            boxes += qobject_cast<const QMessageBox*>(widget) && widget->isVisible();
        return boxes;
    };
    EXPECT_EQ(openBoxes(), 1) << "a failure at every tick opens no further boxes";
    EXPECT_GE(state.shift1, 10) << "the ticks go on";

    box->close();
    // A copy of the count at this moment, while ticks is a reference that goes on rising. The wait
    // then lets at least three more failing ticks pass, each of which could have opened a box.
    const int closedAt = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > closedAt + 2; }));
    EXPECT_EQ(openBoxes(), 0) << "the same failure is not shown again before a tick succeeds";

    window->controls().drawingArea->recreateCanvas(1.0);
    const int before = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > before + 2; }));
    EXPECT_EQ(application->errorBox(), nullptr);
    // Row 67 is the first axis, which is black from the left edge once a frame has been drawn.
    EXPECT_EQ(pixel(0, 67), black) << "frames are drawn again";
}

// With the widest readouts, every caption ends before its readout and every
// readout before the next control of its row.
TEST_F(Window, CaptionsAndReadoutsFitTheLayout)
{
    for (ScrollBar* wavelength : {window->controls().wave1.wavelength, window->controls().wave2.wavelength})
        wavelength->setValue(1500);
    for (ScrollBar* phase : {window->controls().wave1.phase, window->controls().wave2.phase})
        phase->setValue(99); // 12.375, the longest phase text
    for (ScrollBar* speed : {window->controls().speed1Bar, window->controls().speed2Bar})
        speed->setValue(60);
    // The readouts take over the new positions only at a tick, so the frame has to come before
    // anything is measured.
    frame();
    // Uses the size hint, which is the room the text needs. The widget's own width is what the
    // layout gave it and would not show that a text is cut off.
    const auto right = [](const QWidget* w) { return w->x() + w->sizeHint().width(); };
    const struct {
        const QWidget* left;
        const QWidget* next;
    } rows[] = {
        {window->controls().wave1.amplitudeCaption, window->controls().wave1.amplitudeReadout}, {window->controls().wave1.amplitudeReadout, window->controls().wave1.wavelengthCaption}, {window->controls().wave1.wavelengthCaption, window->controls().wave1.wavelengthReadout},
        {window->controls().wave1.wavelengthReadout, window->controls().wave1.phaseCaption}, {window->controls().wave1.phaseCaption, window->controls().wave1.phaseReadout}, {window->controls().wave2.amplitudeCaption, window->controls().wave2.amplitudeReadout},
        {window->controls().wave2.amplitudeReadout, window->controls().wave2.wavelengthCaption}, {window->controls().wave2.wavelengthCaption, window->controls().wave2.wavelengthReadout}, {window->controls().wave2.wavelengthReadout, window->controls().wave2.phaseCaption},
        {window->controls().wave2.phaseCaption, window->controls().wave2.phaseReadout}, {window->controls().speed1Caption, window->controls().speed1Bar}, {window->controls().speed2Caption, window->controls().speed2Bar},
        {window->controls().speed1Readout, window->controls().showWave1}, {window->controls().speed2Readout, window->controls().showWave2},
    };
    constexpr int gap = 4;
    for (const auto& row : rows)
        EXPECT_LE(right(row.left) + gap, row.next->x())
            << row.left->property("text").toString().toStdString() << " runs into the next control";
    // The phase readouts come last in their rows, with no next control to compare with, so the
    // panel's edge serves as the limit.
    for (const Label* readout : {window->controls().wave1.phaseReadout, window->controls().wave2.phaseReadout})
        EXPECT_LE(right(readout), 465 - 2) << "the phase readout stays inside its panel";
}

} // namespace
