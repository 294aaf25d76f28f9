// The envelope over the resulting trace: off until asked for, then drawn
// so that it holds the drawn trace, for any settings.
#include "Canvas.h"
#include "DrawingArea.h"
#include "EnvelopeOverlay.h"
#include "Frame.h"
#include "FrameSettings.h"
#include "Motion.h"
#include "Parameters.h"
#include "PhysicsTest.h"
#include "RadioGroup.h"
#include "Setup.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

using namespace physics_test;
using Envelope = PhysicsTest;

// Canvases made here have the drawing area's size, so their images can be compared whole with the
// window's picture.
const QSize areaSize(wave::areaWidth, wave::areaHeight);

// Any bars, any offsets (also where x + shift wraps), any merge mode: the
// frame's resulting trace with the envelope painted over it.
TEST(EnvelopeOverlayAlone, HoldsTheDrawnResultingTraceForRandomSettings)
{
    // The fixed seed makes a rerun of the same build draw the same settings, so the number printed
    // on a failure leads back to one setting. Another compiler may evaluate the arguments below in
    // another order and so draw other settings.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> amplitude(wave::amplitudeRange.minimum, wave::amplitudeRange.maximum),
        wavelength(wave::wavelengthRange.minimum, wave::wavelengthRange.maximum),
        phase(wave::phaseRange.minimum, wave::phaseRange.maximum),
        mode(wave::baselinesRange.minimum, wave::baselinesRange.maximum),
        shift(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    Canvas canvas(areaSize);
    // The overlay asks for the direction through this callable. It gives the same constant that is
    // passed to shape() below, where the kind must be Moment whatever wavelengths come up.
    const EnvelopeOverlay overlay([] { return wave::sameDirection; });
    const FixedSettings resultOnly({}, {}, {false, false, true});
    int columns = 0;
    int touching = 0;
    for (int i = 0; i < 10'000; ++i) {
        wave::WaveState s{};
        wave::params1(s, amplitude(random), wavelength(random), phase(random));
        wave::params2(s, amplitude(random), wavelength(random), phase(random));
        wave::merge(s, mode(random));
        s.shift1 = shift(random);
        s.shift2 = shift(random);
        // Only the rows that the trace and the envelope can reach are cleared and read.
        const int reach = s.amp1 + s.amp2 + penWidth + 1;
        // The canvas is reused for all settings, so red left by the one before would be read as
        // part of this trace.
        canvas.setBrushColor(Qt::white);
        // The strip runs from axisv - reach to axisv + reach, both included. Amplitudes 45 and 60
        // with a pen of 1 would give a reach of 107 and 215 rows.
        canvas.fillRect(QRect(0, s.axisv - reach, wave::areaWidth, 2 * reach + 1));
        Frame(s, resultOnly, canvas).drawTrace(wave::Trace::Result);
        const EnvelopeOverlay::Shape shape = EnvelopeOverlay::shape(s, wave::sameDirection);
        ASSERT_EQ(shape.kind, EnvelopeOverlay::Kind::Moment);
        canvas.paintOver([&](QPainter& painter) { overlay.paintShape(painter, shape); });

        // The last argument is one past the last cleared row, so the rows read are the rows
        // cleared above.
        const ColumnSpans trace(canvas.image(), red, s.axisv - reach, s.axisv + reach + 1);
        ASSERT_TRUE(traceWithinEnvelope(trace, shape.bands, &touching)) << "setting " << i;
        ASSERT_TRUE(envelopeDrawn(canvas.image(), shape.bands)) << "setting " << i;
        columns += wave::areaWidth;
    }
    // Holding the trace is not enough, as a far too wide envelope would pass too. For an area 1000
    // columns wide the loop counts 10,000,000 columns, and more than 500,000 must touch.
    EXPECT_GT(touching, columns / 20) << "the envelope is tight: the trace reaches its edge often";
}

TEST_F(Envelope, IsOffUntilCtrlEAndLeavesThePictureAsItWasWhenOff)
{
    // Qt gives shortcuts to the active window, so the key clicks below need the window shown and
    // active first.
    showActive();
    form->controls().speed1Bar->setValue(3);
    // Unequal wavelengths rule out the standing wave, which is why no marked columns are expected
    // further down.
    form->controls().wave2.wavelength->setValue(140);
    // The reference steps the window by one frame, then draws a copy of its state with Frame alone
    // on another canvas. The overlay has no part in it, and nothing that draw() does to the copy
    // reaches the window.
    const auto plainFrame = [this] {
        frame();
        wave::WaveState copy = state;
        Canvas plain(areaSize);
        Frame(copy, settings(), plain).draw();
        return plain.image();
    };
    EXPECT_EQ(picture(), plainFrame()) << "off at the start";

    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(tools->envelopeAction()->isChecked());
    // Stored before picture() is read, because the call also advances the window: the lines below
    // look at that same new frame, now with the envelope.
    const QImage plain = plainFrame();
    EXPECT_NE(picture(), plain);
    EXPECT_TRUE(envelopeDrawn(picture(), EnvelopeOverlay::shape(state, direction()).bands));
    EXPECT_TRUE(markedColumns(picture(), EnvelopeOverlay::shape(state, direction())).empty());

    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(tools->envelopeAction()->isChecked());
    EXPECT_EQ(picture(), plainFrame()) << "off again";
}

TEST_F(Envelope, TheKeyIsTheWindowsAndTheItemIsInTheContextMenu)
{
    QAction* action = tools->envelopeAction();
    // One action object serves both the window and its menu, so the key and the item share one
    // checked state.
    EXPECT_TRUE(form->actions().contains(action));
    EXPECT_TRUE(form->contextMenu()->actions().contains(action));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    for (const QAction* item : form->contextMenu()->actions())
        EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty());
}

// Towards each other with equal wavelengths and speeds the standing envelope
// with its marks is shown; in any other case the envelope of the moment.
TEST_F(Envelope, ShowsTheStandingWaveOnlyWhileOneForms)
{
    form->controls().speed1Bar->setValue(2);
    form->controls().speed2Bar->setValue(2);
    tools->envelopeAction()->trigger();
    // The first row meets all three conditions, and each later row breaks just one of them, so
    // each is shown to be needed by itself. Wave 1 keeps its speed of 2 and its wavelength
    // throughout.
    const struct {
        const char* what;
        int direction, speed2, wavelength2;
        bool standing;
    } cases[] = {
        {"towards each other", wave::towardsEachOther, 2, 100, true},
        {"the same way", wave::sameDirection, 2, 100, false},
        {"another speed", wave::towardsEachOther, 3, 100, false},
        {"another wavelength", wave::towardsEachOther, 2, 101, false},
    };
    for (const auto& c : cases) {
        form->controls().directionGroup->setItemIndex(c.direction);
        form->controls().speed2Bar->setValue(c.speed2);
        form->controls().wave2.wavelength->setValue(c.wavelength2);
        // The controls reach the state with the next frame, so the shape must be computed after
        // it.
        frame();
        const EnvelopeOverlay::Shape shape = EnvelopeOverlay::shape(state, direction());
        EXPECT_EQ(shape.kind == EnvelopeOverlay::Kind::Standing, c.standing) << c.what;
        EXPECT_TRUE(envelopeDrawn(picture(), shape.bands)) << c.what;
        EXPECT_EQ(markedColumns(picture(), shape), marks(shape)) << c.what;
        // Without this, two empty lists would satisfy the comparison above even in the standing
        // case.
        EXPECT_EQ(marks(shape).empty(), !c.standing) << c.what;
    }
}

} // namespace
