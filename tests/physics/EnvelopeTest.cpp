// The envelope over the resulting trace: off until asked for, then drawn
// so that it holds the drawn trace, for any settings.
#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "physics/EnvelopeOverlay.h"
#include "wave/Reflection.h"
#include "frame/Frame.h"
#include "frame/FrameSettings.h"
#include "widgets/Label.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "PhysicsTest.h"
#include "wave/Setup.h"
#include "widgets/RadioGroup.h"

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

const QSize areaSize(wave::areaWidth, wave::areaHeight);
constexpr QRgb blue = 0x0000ff;

// Any bars, any offsets (also where x + shift wraps), any merge mode: the
// frame's resulting trace with the envelope painted over it.
TEST(EnvelopeOverlayAlone, HoldsTheDrawnResultingTraceForRandomSettings)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> amplitude(wave::amplitudeRange.minimum, wave::amplitudeRange.maximum),
        wavelength(wave::wavelengthRange.minimum, wave::wavelengthRange.maximum),
        phase(wave::phaseRange.minimum, wave::phaseRange.maximum),
        mode(wave::baselinesRange.minimum, wave::baselinesRange.maximum),
        shift(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    Canvas canvas(areaSize);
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
        canvas.setBrushColor(Qt::white);
        canvas.fillRect(QRect(0, s.axisv - reach, wave::areaWidth, 2 * reach + 1));
        Frame(s, resultOnly, canvas).drawTrace(wave::Trace::Result);
        const EnvelopeOverlay::Shape shape = EnvelopeOverlay::shape(s, wave::sameDirection);
        ASSERT_EQ(shape.kind, EnvelopeOverlay::Kind::Moment);
        canvas.paintOver([&](QPainter& painter) { overlay.paintShape(painter, shape); });

        const ColumnSpans trace(canvas.image(), red, s.axisv - reach, s.axisv + reach + 1);
        ASSERT_TRUE(traceWithinEnvelope(trace, shape.bands, &touching)) << "setting " << i;
        ASSERT_TRUE(envelopeDrawn(canvas.image(), shape.bands)) << "setting " << i;
        columns += wave::areaWidth;
    }
    EXPECT_GT(touching, columns / 20) << "the envelope is tight: the trace reaches its edge often";
}

TEST_F(Envelope, IsOffUntilCtrlEAndLeavesThePictureAsItWasWhenOff)
{
    showActive();
    window->setup().setSpeed(1, 3);
    window->setup().setWavelength(2, 140);
    const auto plainFrame = [this] {
        frame();
        wave::WaveState copy = state;
        Canvas plain(areaSize);
        Frame(copy, settings(), plain).draw();
        return plain.image();
    };
    EXPECT_EQ(picture(), plainFrame()) << "off at the start";

    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(tools->envelopeAction()->isChecked());
    const QImage plain = plainFrame();
    EXPECT_NE(picture(), plain);
    EXPECT_TRUE(envelopeDrawn(picture(), EnvelopeOverlay::shape(state, direction()).bands));
    EXPECT_TRUE(markedColumns(picture(), EnvelopeOverlay::shape(state, direction())).empty());

    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(tools->envelopeAction()->isChecked());
    EXPECT_EQ(picture(), plainFrame()) << "off again";
}

TEST_F(Envelope, TheKeyIsTheWindowsAndTheItemIsInTheContextMenu)
{
    QAction* action = tools->envelopeAction();
    EXPECT_TRUE(window->actions().contains(action));
    EXPECT_TRUE(window->host().contextMenu()->actions().contains(action));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    for (const QAction* item : window->host().contextMenu()->actions())
        EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty());
}

// Towards each other with equal wavelengths and speeds the standing envelope
// with its marks is shown; in any other case the envelope of the moment.
TEST_F(Envelope, ShowsTheStandingWaveOnlyWhileOneForms)
{
    window->setup().setSpeed(1, 2);
    window->setup().setSpeed(2, 2);
    tools->envelopeAction()->trigger();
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
        window->setup().setDirection(c.direction);
        window->setup().setSpeed(2, c.speed2);
        window->setup().setWavelength(2, c.wavelength2);
        frame();
        const EnvelopeOverlay::Shape shape = EnvelopeOverlay::shape(state, direction());
        EXPECT_EQ(shape.kind == EnvelopeOverlay::Kind::Standing, c.standing) << c.what;
        EXPECT_TRUE(envelopeDrawn(picture(), shape.bands)) << c.what;
        EXPECT_EQ(markedColumns(picture(), shape), marks(shape)) << c.what;
        EXPECT_EQ(marks(shape).empty(), !c.standing) << c.what;
    }
}

// The box around the pixels of one colour, inside a part of an image.
QRect inkBox(const QImage& image, QRgb colour, const QRect& part)
{
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The legend and the letters U and K in the window's text size, growing with
// the picture as in the projector view. Over a picture full of trace each
// pixel of a letter is on white, never beside the trace's colour, while the
// trace runs over the legend, which shows nothing there.
TEST_F(Envelope, TheLegendAndTheLettersAreInTheWindowsTextSize)
{
    wave::WaveState s{};
    wave::params1(s, 60, 100, 0);
    wave::params2(s, 60, 100, 0);
    wave::merge(s, 0);
    s.speed1 = s.speed2 = 2;
    const EnvelopeOverlay overlay([] { return wave::towardsEachOther; });
    const EnvelopeOverlay::Shape shape = EnvelopeOverlay::shape(s, wave::towardsEachOther);
    ASSERT_EQ(shape.kind, EnvelopeOverlay::Kind::Standing);
    const QRgb text = EnvelopeOverlay::textColour.rgb();

    Canvas plain(areaSize);
    const QString legend = QStringLiteral("Obálka stojatého vlnění: uzly U po 50,00 px (polovina vlnové délky), kmitny K");
    plain.paintOver([&](QPainter& painter) {
        painter.setFont(window->controls().speedCaption->font());
        painter.setPen(EnvelopeOverlay::textColour);
        painter.drawText(QPointF(10, 100), legend);
    });
    const int windowHeight = inkBox(plain.image(), text, QRect(0, 0, wave::areaWidth, 200)).height();
    ASSERT_GT(windowHeight, 8);

    for (const qreal ratio : {1.0, 1771.0 / 993}) {
        SCOPED_TRACE(ratio);
        const int legendRows = static_cast<int>(40 * ratio);
        Canvas ground(areaSize, ratio);
        ground.paintOver([&](QPainter& painter) { overlay.paintShape(painter, shape); });
        const QRect legendInk = inkBox(ground.image(), text, QRect(0, 0, ground.image().width(), legendRows));
        // Hinting at another size rounds the glyphs' heights by a pixel or two.
        EXPECT_GE(legendInk.height(), static_cast<int>(0.9 * windowHeight * ratio));

        Canvas canvas(areaSize, ratio);
        canvas.setBrushColor(QColor(blue));
        canvas.fillRect(QRect(QPoint(0, 0), areaSize));
        canvas.paintOver([&](QPainter& painter) { overlay.paintShape(painter, shape); });
        const QImage& image = canvas.image();
        EXPECT_TRUE(inkBox(image, text, QRect(0, 0, image.width(), legendRows)).isEmpty());
        int besideTrace = 0;
        int letters = 0;
        for (int y = legendRows; y + 1 < image.height(); ++y) {
            for (int x = 1; x + 1 < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xffffff) != (text & 0xffffff))
                    continue;
                ++letters;
                for (const QPoint next : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                    besideTrace += (image.pixel(next) & 0xffffff) == blue;
            }
        }
        EXPECT_GT(letters, 0) << "the letters U and K";
        EXPECT_EQ(besideTrace, 0);
    }
}

// Wave 1 at amplitude 100 reaches the top rows, where the legend stands: every
// pixel of a trace there is the same with the envelope shown as without it,
// on the window's bitmap and at a projector's ratio, for crests at every
// place under the legend; the legend is there between them.
TEST(EnvelopeOverlayAlone, HidesNoTracePixelUnderItsLegend)
{
    const EnvelopeOverlay overlay([] { return wave::sameDirection; });
    const FixedSettings settings({100, 100, 0, 0}, {100, 100, 0, 0});
    const QRgb text = EnvelopeOverlay::textColour.rgb() & 0xffffff;
    for (const qreal ratio : {1.0, 1771.0 / 993}) {
        SCOPED_TRACE(ratio);
        const int rows = static_cast<int>(30 * ratio);
        for (std::int32_t shift = 0; shift < 160; shift += 16) {
            SCOPED_TRACE(shift);
            wave::WaveState s{};
            wave::merge(s, 0);
            s.shift1 = shift;
            Canvas canvas(areaSize, ratio);
            Frame(s, settings, canvas).draw();
            const QImage without = canvas.image().copy();
            canvas.paintOver([&](QPainter& painter) { overlay.paint(painter, s); });
            const QImage& with = canvas.image();
            int traced = 0;
            int hidden = 0;
            int legend = 0;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    const QRgb before = without.pixel(x, y) & 0xffffff;
                    traced += before == blue;
                    hidden += before == blue && (with.pixel(x, y) & 0xffffff) != blue;
                    legend += (with.pixel(x, y) & 0xffffff) == text;
                }
            }
            EXPECT_GT(traced, 100 * ratio) << "wave 1's crests reach the legend's rows";
            EXPECT_EQ(hidden, 0) << "of " << traced << " pixels of wave 1";
            EXPECT_GT(legend, 200 * ratio * ratio) << "the legend's text";
        }
    }
}

// Beyond a reflecting end the picture is shaded: the legend ends before the
// end wherever the end stands, and at the right edge without a reflection.
TEST(EnvelopeOverlayAlone, TheLegendStandsBeforeAReflectingEnd)
{
    const EnvelopeOverlay overlay([] { return wave::sameDirection; });
    const QRgb text = EnvelopeOverlay::textColour.rgb() & 0xffffff;
    const struct {
        std::int32_t reflection;
        std::int32_t end;
        int lastColumn;
    } cases[] = {
        {wave::noReflection, 700, wave::areaWidth - 1},
        {wave::fixedEnd, 700, 699},
        {wave::freeEnd, 850, 849},
        {wave::fixedEnd, wave::areaWidth, wave::areaWidth - 1},
    };
    for (const auto& c : cases) {
        wave::WaveState s{};
        wave::params1(s, 20, 100, 0);
        wave::params2(s, 20, 100, 0);
        wave::merge(s, 0);
        s.reflection = c.reflection;
        s.endColumn = c.end;
        Canvas canvas(areaSize);
        canvas.setBrushColor(Qt::white);
        canvas.fillRect(QRect(QPoint(0, 0), areaSize));
        canvas.paintOver([&](QPainter& painter) { overlay.paint(painter, s); });
        int rightmost = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < wave::areaWidth; ++x)
                if ((canvas.image().pixel(x, y) & 0xffffff) == text)
                    rightmost = std::max(rightmost, x);
        EXPECT_GT(rightmost, c.lastColumn - 40) << "end " << c.end << ": the legend is drawn near its end";
        EXPECT_LE(rightmost, c.lastColumn) << "end " << c.end;
    }
}

} // namespace
