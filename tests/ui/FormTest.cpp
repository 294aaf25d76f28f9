/*
 * Runs the program's main window from start-up to a failing drawing area and checks what it shows
 * and what it leaves in the shared WaveState. The tests on the fixture begin with the timer off
 * and call frame() for each picture, so amplitudes and phases set on the bars reach the state at a
 * known moment; the failure test switches the timer on again. Expected pictures are drawn here on
 * a separate Canvas and compared pixel by pixel. The two start-up tests build the form themselves,
 * because they look at steps that the fixture has already taken.
 */
#include "Application.h"
#include "BitBtn.h"
#include "Canvas.h"
#include "Image.h"
#include "Label.h"
#include "Parameters.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "TForm1.h"
#include "Timer.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// No alpha here, because the fixture's pixel() masks it off. A value read straight from a QImage
// still has its top byte and is compared with QColor::rgb() instead.
constexpr QRgb white = 0xffffff;
constexpr QRgb black = 0x000000;
constexpr QRgb blue = 0x0000ff;
constexpr QRgb green = 0x008000;
constexpr QRgb red = 0xff0000;

using Window = WindowTest;

TEST_F(Window, StartUpLeavesTheStartState)
{
    const std::array<ScrollBar*, 8> bars{form->ScrollBar1, form->ScrollBar2, form->ScrollBar3, form->ScrollBar4,
                                         form->ScrollBar5, form->ScrollBar6, form->ScrollBar7, form->ScrollBar8};
    const std::array<int, 8> positions{60, 100, 0, 60, 100, 0, 0, 0};
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(bars[i]->position(), positions[i]) << "ScrollBar" << i + 1;
    EXPECT_TRUE(form->CheckBox1->isChecked() && form->CheckBox2->isChecked() && form->CheckBox3->isChecked());
    EXPECT_EQ(form->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(form->RadioGroup2->itemIndex(), 0);
    EXPECT_EQ(form->BitBtn1->caption(), "Stop");
    EXPECT_EQ(state.running, 1);
    EXPECT_EQ(std::vector({state.axis1, state.axis2, state.axisv}), std::vector({67, 201, 411}));
    EXPECT_EQ(std::vector({state.shift1, state.shift2, state.speed1, state.speed2}), std::vector({0, 0, 0, 0}));
    // The amplitude bars already stand at 60, yet the state holds 0: a bar's amplitude reaches the
    // state, and its readout the label, with the first tick.
    EXPECT_EQ(std::vector({state.amp1, state.amp2, state.y1, state.y2, state.yv}), std::vector({0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector({state.div1, state.div2, state.phase1, state.phase2}), std::vector({0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(picture().size(), QSize(993, 545));
    EXPECT_TRUE(std::all_of(picture().constBits(), picture().constBits() + picture().sizeInBytes(),
                            [](uchar byte) { return byte == 0xff; }))
        << "the drawing area starts white";
    for (const Label* readout : {form->Label10, form->Label11, form->Label12, form->Label13, form->Label14,
                                 form->Label15, form->Label16, form->Label17})
        EXPECT_TRUE(readout->caption().isEmpty());
}

TEST(StartUp, OnlyTheMergeModeHandlerRunsAndOnlyOnce)
{
    WaveState state{};
    // Marker values that would not survive a handler: the speed bars start at 0 and cannot go
    // negative, and the axes lie on rows 67, 201 and 411.
    state.speed1 = state.speed2 = -5;
    state.axis1 = state.axis2 = state.axisv = -1;
    TForm1 form(state);
    EXPECT_EQ(std::vector({state.speed1, state.speed2, state.axis1}), std::vector({-5, -5, -1}))
        << "no handler runs while the layout is applied";

    std::map<std::string, int> runs;
    // Wraps a handler so that it is counted and still does its work. The wrapper holds copies of
    // the name and the handler, since both parameters are gone once count returns, but refers to
    // runs, which has to outlive the form's use of it.
    const auto count = [&runs](const std::string& name, Handler handler) {
        return [&runs, name, handler](QObject* sender) {
            ++runs[name];
            handler(sender);
        };
    };
    form.ScrollBar7->setOnChange(count("ScrollBar7Change", form.ScrollBar7->onChange()));
    form.ScrollBar8->setOnChange(count("ScrollBar8Change", form.ScrollBar8->onChange()));
    form.BitBtn1->setOnClick(count("BitBtn1Click", form.BitBtn1->onClick()));
    form.Timer1->setOnTimer(count("Timer1Timer", form.Timer1->onTimer()));
    const Handler mergeClick = form.RadioGroup2->onClick();
    // Starts as true so that the check below also fails if the click handler is never called.
    bool runningAtClick = true;
    form.RadioGroup2->setOnClick([&](QObject* sender) {
        ++runs["RadioGroup2Click"];
        runningAtClick = state.running == 1 || form.isVisible();
        mergeClick(sender);
        EXPECT_EQ(std::vector({state.axis1, state.axis2, state.axisv}), std::vector({67, 201, 411}));
    });

    form.runOnCreate();
    EXPECT_EQ(runs, (std::map<std::string, int>{{"RadioGroup2Click", 1}}));
    EXPECT_FALSE(runningAtClick) << "it runs inside the start-up, before the window is shown";
    EXPECT_EQ(std::vector({state.speed1, state.speed2}), std::vector({-5, -5}));
}

TEST(StartUp, TheProgramStartsWithTheFocusOnTheFirstAmplitudeBar)
{
    WaveState state{};
    // The cast holds because the test program's main creates an Application, not a plain
    // QApplication, before the tests run.
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    TForm1* mainForm = nullptr;
    application->createForm(mainForm, state);
    ASSERT_EQ(application->mainForm(), mainForm);
    application->showMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    // The focus may settle only after the window has become active, so the event loop is kept
    // running until it does. The key press that follows goes to whatever widget has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), mainForm->ScrollBar1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(mainForm->ScrollBar1->position(), 61);
    // Calling the tick directly makes the result independent of the timer: the bar's 61 is then in
    // the label and in amp1.
    mainForm->Timer1Timer(mainForm->Timer1);
    EXPECT_EQ(mainForm->Label10->caption(), "61");
    EXPECT_EQ(state.amp1, 61);
}

TEST_F(Window, TabVisitsEveryControlInOrder)
{
    showActive();
    // A radio group is a single Tab stop, at its checked button. Selecting the second item here
    // shows that the stop follows the selection, while RadioGroup2 is still entered at its first
    // button.
    form->RadioGroup1->setItemIndex(1);
    form->ScrollBar1->setFocus();
    const std::vector<QWidget*> expected{
        form->ScrollBar2,          form->ScrollBar3, form->ScrollBar4,          form->ScrollBar5,
        form->ScrollBar6,          form->CheckBox1,  form->CheckBox2,           form->CheckBox3,
        form->RadioGroup1->button(1), form->ScrollBar7, form->ScrollBar8, form->RadioGroup2->button(0),
        form->BitBtn1,             form->BitBtn2,    form->BitBtn3,             form->ScrollBar1};
    // The last expected widget is the one the walk began at, so the order is also checked to close
    // into a circle. ASSERT ends the walk at the first wrong stop, as the later ones would be
    // shifted too.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

TEST_F(Window, KeysStepTheFocusedBarWithinItsRange)
{
    showActive();
    int changes = 0;
    const Handler speedChange = form->ScrollBar7->onChange();
    form->ScrollBar7->setOnChange([&](QObject* sender) {
        ++changes;
        speedChange(sender);
    });
    form->ScrollBar7->setFocus();
    // The changes column is a running total. It stays at 2 when Right and PageDown meet the upper
    // end 60, and at 4 when Left meets 0.
    const struct {
        Qt::Key key;
        int position;
        int changes;
    } steps[] = {
        {Qt::Key_Right, 1, 1}, {Qt::Key_End, 60, 2},  {Qt::Key_Right, 60, 2}, {Qt::Key_PageDown, 60, 2},
        {Qt::Key_Left, 59, 3}, {Qt::Key_Home, 0, 4}, {Qt::Key_Left, 0, 4},
    };
    for (const auto& step : steps) {
        QTest::keyClick(form->ScrollBar7, step.key);
        EXPECT_EQ(form->ScrollBar7->position(), step.position);
        EXPECT_EQ(state.speed1, step.position) << "the speed follows the bar";
        EXPECT_EQ(changes, step.changes) << "the handler runs only when the position changes";
    }
}

// Draws the trace as a trace routine does, with the canvas' pen as it stands.
void drawRows(Canvas& canvas, WaveState state, Trace trace)
{
    // The first callback receives the starting row and the second one row per column. The state is
    // passed by value, so drawing an expected picture leaves the form's own state alone.
    computeTrace(
        state, trace, [&](std::int32_t row) { canvas.moveTo(0, row); },
        [&](std::int32_t x, std::int32_t row) { canvas.lineTo(x, row); });
}

// The picture a frame must show: the clear and then one pass of the three
// routines in their final order, hidden traces in white.
QImage expectedPicture(WaveState state, const std::array<Trace, 3>& order, const std::array<bool, 3>& shown)
{
    const std::array<QColor, 3> colours{QColor(blue), QColor(green), QColor(red)};
    Canvas canvas(QSize(993, 545));
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(QRect(0, 0, 993, 545));
    for (const Trace trace : order) {
        // Both arrays are indexed by the enumerator's value, so their entries have to stay in the
        // order One, Two, Result.
        const auto index = static_cast<std::size_t>(trace);
        canvas.pen().width = 2;
        canvas.pen().color = shown[index] ? colours[index] : QColor(Qt::white);
        drawRows(canvas, state, trace);
        canvas.pen().width = 1;
        canvas.pen().color = Qt::black;
        // Each axis follows its own trace at once, so it lies over that trace, while a trace drawn
        // later may still cover it.
        canvas.moveTo(0, axisRow(state, trace));
        canvas.lineTo(993, axisRow(state, trace));
    }
    return canvas.image();
}

TEST_F(Window, FramesLayTheShownTracesInOrderOverTheHiddenOnes)
{
    using enum Trace;
    // A hidden trace drawn in white wipes out what lies beneath it, so in each case the hidden
    // traces come before the shown ones. With wave 1 and the result shown, for example, trace 2
    // goes first and then Result and One.
    const struct {
        bool wave1, wave2, result;
        std::array<Trace, 3> order;
    } cases[] = {
        {false, false, false, {One, Two, Result}}, {false, false, true, {One, Two, Result}},
        {false, true, false, {Result, One, Two}},  {false, true, true, {One, Two, Result}},
        {true, false, false, {Two, Result, One}},  {true, false, true, {Two, Result, One}},
        {true, true, false, {Result, One, Two}},   {true, true, true, {One, Two, Result}},
    };
    form->RadioGroup2->setItemIndex(2); // all three on one baseline, so that they cross
    // Both waves start with amplitude 60, wavelength 100 and phase 0 and would cover each other on
    // one baseline. Amplitude 37 and phase 20 for wave 2 pull them apart, so that each colour can
    // be found.
    form->ScrollBar4->setPosition(37);
    form->ScrollBar6->setPosition(20);
    for (const auto& c : cases) {
        showTraces(c.wave1, c.wave2, c.result);
        frame();
        // The state is read after frame(), because the tick is what brings the bars' amplitude and
        // phase into it.
        const QImage expected = expectedPicture(state, c.order, {c.wave1, c.wave2, c.result});
        EXPECT_TRUE(picture() == expected) << "boxes " << c.wave1 << c.wave2 << c.result;
        // Equal pictures alone would not reveal a shown trace that is covered completely, so each
        // colour is also searched for: a shown one must occur somewhere, a hidden one nowhere.
        const std::map<QRgb, bool> mustShow{{blue, c.wave1}, {green, c.wave2}, {red, c.result}};
        for (const auto& [colour, shown] : mustShow) {
            bool seen = false;
            for (int y = 0; y < 545 && !seen; ++y)
                for (int x = 0; x < 993 && !seen; ++x)
                    seen = pixel(x, y) == colour;
            EXPECT_EQ(seen, shown) << "boxes " << c.wave1 << c.wave2 << c.result << " colour " << colour;
        }
    }
}

// The pixels that one trace covers when drawn alone, without its axis.
QImage traceAlone(WaveState state, Trace trace)
{
    // A new canvas is white, so a pixel of another colour belongs to the trace.
    Canvas canvas(QSize(993, 545));
    canvas.pen().width = 2;
    canvas.pen().color = Qt::black;
    drawRows(canvas, state, trace);
    return canvas.image();
}

TEST_F(Window, WhereTracesCrossTheRightOneLiesOnTop)
{
    // The colours name the trace drawn last among those that meet. Hidden traces count as well:
    // with waves 1 and 2 shown the order is Result, One, Two, so One over the white Result gives
    // blue, and Two over One gives green.
    const struct {
        bool wave1, wave2, result;
        QRgb allThree, oneAndTwo, oneAndResult;
    } cases[] = {
        {true, true, true, red, green, red},
        {true, false, true, blue, blue, blue}, // trace 1 over the resulting trace
        {true, true, false, green, green, blue},
    };
    form->RadioGroup2->setItemIndex(2);
    // Wavelength 61 against the 100 of wave 1 makes the traces cross in many places instead of
    // coinciding.
    form->ScrollBar5->setPosition(61);
    for (const auto& c : cases) {
        showTraces(c.wave1, c.wave2, c.result);
        frame();
        const QImage one = traceAlone(state, Trace::One);
        const QImage two = traceAlone(state, Trace::Two);
        const QImage sum = traceAlone(state, Trace::Result);
        int crossings = 0;
        for (int y = 0; y < 545; ++y) {
            if (y == 272)
                continue; // the axes lie over their traces
            for (int x = 0; x < 993; ++x) {
                const bool in1 = one.pixel(x, y) != QColor(Qt::white).rgb();
                const bool in2 = two.pixel(x, y) != QColor(Qt::white).rgb();
                const bool inV = sum.pixel(x, y) != QColor(Qt::white).rgb();
                QRgb expected = 0;
                // The test for three traces has to come first, since such a pixel also meets both
                // conditions for two. Pixels shared by trace 2 and the result alone are not
                // judged.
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
        // Without this the test would pass with nothing compared if the traces never met.
        EXPECT_GT(crossings, 100) << "the traces cross";
    }
}

TEST_F(Window, WithNoTraceShownOnlyTheThreeAxesRemain)
{
    showTraces(false, false, false);
    frame();
    for (int y = 0; y < 545; ++y) {
        // The hidden traces are still drawn, in white, so an axis laid down before its own trace
        // would show gaps here.
        const bool axis = y == 67 || y == 201 || y == 411;
        for (int x = 0; x < 993; ++x)
            ASSERT_EQ(pixel(x, y), axis ? black : white) << x << ", " << y;
    }
}

TEST_F(Window, ReadoutsFollowTheDecimalSymbolOfTheLocale)
{
    // The phase readout is the bar's position divided by 8, without trailing zeros: 1 gives 0.125,
    // 8 gives 1 and 100 gives 12.5.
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
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        // QLocale::setDefault sends no event to widgets, so the form is told of the change by
        // hand. sendEvent delivers it before returning, which allows an event on the stack.
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &change);
        form->ScrollBar3->setPosition(c.phase);
        form->ScrollBar6->setPosition(c.phase);
        frame();
        EXPECT_EQ(form->Label12->caption(), c.readout);
        EXPECT_EQ(form->Label15->caption(), c.readout);
    }
    // The default locale belongs to the whole process and would carry over into later tests. The
    // loop uses EXPECT, not ASSERT, so a wrong readout does not skip this line.
    QLocale::setDefault(before);
    form->ScrollBar2->setPosition(1500);
    frame();
    EXPECT_EQ(form->Label11->caption(), "1500");
    EXPECT_EQ(form->Label10->caption(), "60");
}

TEST_F(Window, StopHoldsTheWavesAndStepsStillMoveThem)
{
    form->ScrollBar7->setPosition(10);
    form->ScrollBar8->setPosition(4);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(form->BitBtn1->caption(), "Start");
    EXPECT_EQ(form->BitBtn1->accessibleName(), "Spustit pohyb vln");
    EXPECT_EQ(state.running, 0);
    frame();
    frame();
    // Two ticks with speeds 10 and 4 would have given 20 and -8 had the waves been running.
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({0, 0}));

    // QImage copies share their pixels until one of them is written to, so this copy keeps the old
    // frame when the canvas is next painted.
    const QImage before = picture();
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({10, -4})) << "Fw moves at once";
    EXPECT_TRUE(picture() == before) << "the picture changes at the next tick";
    frame();
    EXPECT_FALSE(picture() == before);
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({0, 0}));

    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(form->BitBtn1->caption(), "Stop");
    EXPECT_EQ(form->BitBtn1->accessibleName(), "Zastavit pohyb vln");
    // From 0 and 0 the click gives 10 and -4, and the tick adds the same again. If either replaced
    // the other, the result would stay at 10 and -4.
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    frame();
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({20, -8})) << "Fw adds to the next tick";
}

TEST_F(Window, NewDirectionReversesWaveTwoFromWhereItStands)
{
    form->ScrollBar7->setPosition(3);
    form->ScrollBar8->setPosition(5);
    frame();
    frame();
    // Two ticks add 3 each to wave 1 and take 5 each from wave 2, which runs the opposite way.
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({6, -10}));
    QTest::mouseClick(form->RadioGroup2->button(0), Qt::LeftButton); // the selected item: nothing happens
    form->RadioGroup1->setItemIndex(1);
    frame();
    // The new direction changes the sign of the next step, not the shift reached so far: -10 + 5
    // gives -5, and wave 1 goes on from 6 to 9.
    EXPECT_EQ(std::vector({state.shift1, state.shift2}), std::vector({9, -5}));
}

// A drawing area whose bitmap cannot be had makes every frame fail: the
// failure is shown once, and the ticks go on moving the waves meanwhile.
TEST_F(Window, AFailureDuringATickIsShownOnceWhileTheTicksGoOn)
{
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    int ticks = 0;
    const Handler tickHandler = form->Timer1->onTimer();
    form->Timer1->setOnTimer([&](QObject* sender) {
        // Counted before the handler is called, so that a tick that fails is counted too.
        ++ticks;
        tickHandler(sender);
    });
    form->ScrollBar7->setPosition(1);
    // The argument is the device pixel ratio: at 1e6 the 993 by 545 area would need a bitmap 993
    // million pixels wide. The timer is enabled only afterwards, so no tick succeeds first.
    form->Image1->recreateCanvas(1e6);
    form->Timer1->setEnabled(true);

    QTRY_VERIFY(application->errorBox() != nullptr);
    // Ten ticks give the failure time to repeat while the box is open; counting the boxes right
    // after the first would prove little.
    QTRY_VERIFY(ticks >= 10);
    QMessageBox* box = application->errorBox();
    EXPECT_EQ(box->windowTitle(), "Korvalis");
    EXPECT_TRUE(box->text().endsWith('.')) << box->text().toStdString();
    // Looks through the top-level windows of the whole program, since errorBox() returns a single
    // box and would not reveal a second one.
    const auto openBoxes = [] {
        int boxes = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            boxes += qobject_cast<const QMessageBox*>(widget) && widget->isVisible();
        return boxes;
    };
    EXPECT_EQ(openBoxes(), 1) << "a failure at every tick opens no further boxes";
    // At speed 1 each tick moves wave 1 by one, so the shift keeps pace with the tick count even
    // though no frame can be drawn.
    EXPECT_GE(state.shift1, 10) << "the ticks go on";

    box->close();
    const int closedAt = ticks;
    // At least three more ticks have to fail after the closing before the absence of a new box
    // means anything.
    QTRY_VERIFY(ticks > closedAt + 2);
    EXPECT_EQ(openBoxes(), 0) << "the same failure is not shown again before a tick succeeds";

    form->Image1->recreateCanvas(1.0);
    const int before = ticks;
    QTRY_VERIFY(ticks > before + 2);
    EXPECT_EQ(application->errorBox(), nullptr);
    // Row 67 is the axis of trace 1. The recreated canvas starts white, so black here can only
    // come from a frame drawn since.
    EXPECT_EQ(pixel(0, 67), black) << "frames are drawn again";
}

// With the widest readouts, every caption ends before its readout and every
// readout before the next control of its row.
TEST_F(Window, CaptionsAndReadoutsFitTheLayout)
{
    for (ScrollBar* wavelength : {form->ScrollBar2, form->ScrollBar5})
        wavelength->setPosition(1500);
    for (ScrollBar* phase : {form->ScrollBar3, form->ScrollBar6})
        phase->setPosition(99); // 12.375, the longest phase text
    for (ScrollBar* speed : {form->ScrollBar7, form->ScrollBar8})
        speed->setPosition(60);
    // The readouts are empty until a tick fills them, so without this frame the widths of empty
    // labels would be measured.
    frame();
    // Takes the width that the text needs, not the width the widget was given, so text that is cut
    // off is noticed. x() counts from the parent, so the two widgets of a pair need the same
    // parent.
    const auto right = [](const QWidget* w) { return w->x() + w->sizeHint().width(); };
    // A readout between two controls stands in two pairs: Label10 must begin after Label1 ends,
    // and itself end before Label2 begins.
    const struct {
        const QWidget* left;
        const QWidget* next;
    } rows[] = {
        {form->Label1, form->Label10}, {form->Label10, form->Label2}, {form->Label2, form->Label11},
        {form->Label11, form->Label3}, {form->Label3, form->Label12}, {form->Label4, form->Label13},
        {form->Label13, form->Label5}, {form->Label5, form->Label14}, {form->Label14, form->Label6},
        {form->Label6, form->Label15}, {form->Label7, form->ScrollBar7}, {form->Label8, form->ScrollBar8},
        {form->Label16, form->CheckBox1}, {form->Label17, form->CheckBox2},
    };
    constexpr int gap = 4;
    for (const auto& row : rows)
        EXPECT_LE(right(row.left) + gap, row.next->x())
            << row.left->property("text").toString().toStdString() << " runs into the next control";
    for (const Label* readout : {form->Label12, form->Label15})
        EXPECT_LE(right(readout), 465 - 2) << "the phase readout stays inside its panel";
}

} // namespace
