// What reaches the screen after each tick: the frame of the state after that
// tick, pixel for pixel, whether the tick drew it anew, repainted only a part
// of the area or found the picture unchanged. Built into a binary at device
// pixel ratio 1 and into one at ratio 2.
#include "raster/Canvas.h"
#include "widgets/EnterButton.h"
#include "frame/Frame.h"
#include "widgets/Image.h"
#include "wave/Parameters.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "window/WaveWindow.h"
#include "tests/support/WindowTest.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

auto fields(const wave::WaveState& s)
{
    return std::tie(s.div1, s.div2, s.amp1, s.amp2, s.phase1, s.phase2, s.axis1, s.axis2, s.axisv, s.y1, s.y2, s.yv,
                    s.shift1, s.shift2, s.speed1, s.speed2, s.running);
}

// Notes the regions that the drawing area repaints.
class PaintLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> regions;
};

class Screen : public WindowTest {
protected:
    void SetUp() override
    {
        showActive();
        view()->installEventFilter(&paints);
    }

    Image* view() const { return window->drawingArea(); }

    // The tick, then the repaint that the event loop does after it.
    void tickAndRepaint()
    {
        frame();
        QCoreApplication::processEvents();
    }

    // What the window hands to the screen of the drawing area: its part of
    // the window's backing store, in device pixels.
    QImage shown() const
    {
        QPaintDevice* device = window->backingStore()->paintDevice();
        if (device->devType() != QInternal::Image)
            return {};
        const QImage& store = *static_cast<QImage*>(device);
        const qreal ratio = store.devicePixelRatio();
        const QRect area(view()->mapTo(window.get(), QPoint(0, 0)) * ratio, view()->size() * ratio);
        return store.copy(area).convertToFormat(QImage::Format_RGB32);
    }

    // The frame of the window's state, drawn anew away from the window into a
    // bitmap like the window's, and the state that drawing leaves.
    std::pair<QImage, wave::WaveState> reference() const
    {
        wave::WaveState copy = state;
        Canvas canvas(view()->size(), view()->canvas().devicePixelRatio());
        Frame(copy, settings(), canvas).draw();
        return {canvas.image().convertToFormat(QImage::Format_RGB32), copy};
    }

    void expectScreenShowsTheFrame(const char* after)
    {
        const auto [expected, expectedState] = reference();
        EXPECT_TRUE(shown() == expected) << "the screen after " << after;
        EXPECT_TRUE(picture().convertToFormat(QImage::Format_RGB32) == expected) << "the bitmap after " << after;
        EXPECT_TRUE(fields(state) == fields(expectedState)) << "the state after " << after;
    }

    PaintLog paints;
};

TEST_F(Screen, ShowsTheFrameOfTheStateAfterEveryTick)
{
    const WindowControls& c = window->controls();
    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"the amplitude of wave 1", [&] { c.wave1.amplitude->setValue(83); }},
        {"the wavelength of wave 1", [&] { c.wave1.wavelength->setValue(37); }},
        {"the phase of wave 1", [&] { c.wave1.phase->setValue(45); }},
        {"the amplitude of wave 2", [&] { c.wave2.amplitude->setValue(12); }},
        {"the wavelength of wave 2", [&] { c.wave2.wavelength->setValue(640); }},
        {"the phase of wave 2", [&] { c.wave2.phase->setValue(99); }},
        {"the speed of wave 2", [&] { c.speed2Bar->setValue(13); }},
        {"the speed of wave 1", [&] { c.speed1Bar->setValue(60); }},
        {"nothing, both waves moving", [] {}},
        {"unticking Vlna 1", [&] { c.showWave1->click(); }},
        {"unticking Výsledná vlna (a corrective pass)", [&] { c.showResult->click(); }},
        {"ticking Vlna 1", [&] { c.showWave1->click(); }},
        {"unticking Vlna 2 (the other corrective pass)", [&] { c.showWave2->click(); }},
        {"ticking Vlna 2 and Výsledná vlna", [&] { c.showWave2->click(), c.showResult->click(); }},
        {"the direction", [&] { c.directionGroup->setItemIndex(1); }},
        {"the baselines 1+2, 3", [&] { c.baselineGroup->setItemIndex(1); }},
        {"the baselines 1+2+3", [&] { c.baselineGroup->setItemIndex(2); }},
        {"Stop", [&] { click(c.stopStartButton); }},
        {"nothing, the waves stopped", [] {}},
        {"Fw", [&] { click(c.stepForwardButton); }},
        {"Rev", [&] { click(c.stepBackButton); }},
        {"Rev again", [&] { click(c.stepBackButton); }},
        {"Start", [&] { click(c.stopStartButton); }},
        {"the speeds back to 0", [&] { c.speed1Bar->setValue(0), c.speed2Bar->setValue(0); }},
        {"nothing, the waves standing", [] {}},
        {"a drawing over the bitmap",
         [&] { view()->canvas().paintOver([](QPainter& p) { p.fillRect(400, 100, 50, 50, Qt::magenta); }); }},
    };
    tickAndRepaint();
    expectScreenShowsTheFrame("the first tick");
    for (const auto& change : changes) {
        change.make();
        tickAndRepaint();
        expectScreenShowsTheFrame(change.change);
    }
}

// Nothing that a frame is drawn from has changed: the tick leaves the bitmap
// alone and repaints nothing, yet leaves the state as a drawn frame would,
// also where something else wrote into it meanwhile.
TEST_F(Screen, AStillTickNeitherDrawsNorRepaints)
{
    tickAndRepaint();
    const qint64 drawn = picture().cacheKey();
    paints.regions.clear();
    state.amp1 = -5;
    state.phase2 = 7.5;
    state.y1 = state.yv = 1234;
    tickAndRepaint();
    EXPECT_EQ(picture().cacheKey(), drawn);
    EXPECT_TRUE(paints.regions.empty());
    expectScreenShowsTheFrame("a still tick");

    QTest::mouseClick(window->controls().stopStartButton, Qt::LeftButton);
    window->setup().setSpeed(1, 20);
    tickAndRepaint();
    EXPECT_EQ(picture().cacheKey(), drawn) << "stopped waves stand whatever their speeds";
    EXPECT_TRUE(paints.regions.empty());
}

// The start picture leaves the top rows and the bottom rows white: trace 1
// reaches row 7 at the highest, the resulting trace row 531 at the lowest.
TEST_F(Screen, AMovingFrameRepaintsOnlyTheRowsItsTracesCanReach)
{
    window->setup().setSpeed(1, 60);
    window->setup().setSpeed(2, 60);
    tickAndRepaint();
    paints.regions.clear();
    tickAndRepaint();
    ASSERT_EQ(paints.regions.size(), 1u);
    const QRegion repainted = paints.regions.front();
    EXPECT_TRUE(repainted.intersects(QRect(0, 7, wave::areaWidth, 1)));
    EXPECT_TRUE(repainted.intersects(QRect(0, 532, wave::areaWidth, 1)));
    EXPECT_FALSE(repainted.intersects(QRect(0, 0, wave::areaWidth, 5)));
    EXPECT_FALSE(repainted.intersects(QRect(0, 535, wave::areaWidth, 10)));
    expectScreenShowsTheFrame("a moving tick");
}

// A tick hands its picture to the screen before it returns, in one repaint,
// not at some later turn of the event loop.
TEST_F(Screen, ATicksPictureIsOnTheScreenWhenTheTickReturns)
{
    window->setup().setSpeed(1, 60);
    tickAndRepaint();
    paints.regions.clear();
    frame();
    EXPECT_EQ(paints.regions.size(), 1u);
    expectScreenShowsTheFrame("a tick without a turn of the event loop");
}

TEST_F(Screen, AFailedFrameIsFollowedByAWholeGoodOne)
{
    tickAndRepaint();
    const qreal ratio = view()->canvas().devicePixelRatio();
    view()->recreateCanvas(1e6);
    EXPECT_THROW(tickAndRepaint(), std::runtime_error);
    view()->recreateCanvas(ratio);
    tickAndRepaint();
    expectScreenShowsTheFrame("a failed frame and a good one");

    window->setup().setAmplitude(1, 30);
    view()->recreateCanvas(1e6);
    EXPECT_THROW(tickAndRepaint(), std::runtime_error);
    view()->recreateCanvas(ratio);
    tickAndRepaint();
    expectScreenShowsTheFrame("a failed frame with a new amplitude and a good one");
}

// A changed frame is repainted only within the extents of the old frame and
// the new one, so every pixel that is not ground must lie inside its frame's
// extent, also where the device pixel ratio makes the edges fall otherwise.
TEST(FrameExtent, HoldsEveryPixelThatIsNotGround)
{
    const struct {
        wave::WaveSettings one, two;
        std::array<bool, 3> shown;
        int mergeMode;
    } cases[] = {
        {{60, 100, 0}, {60, 100, 0}, {true, true, true}, 0},
        {{100, 1, 0}, {100, 1, 0}, {true, true, false}, 0},
        {{100, 1, 50}, {100, 3, 7}, {true, false, true}, 1},
        {{100, 700, 13}, {37, 23, 20}, {false, true, false}, 2},
        {{0, 1500, 0}, {100, 2, 99}, {false, false, true}, 0},
        {{80, 40, 3}, {90, 41, 5}, {false, false, false}, 1},
    };
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 1771.0 / 993}) {
        for (const auto& c : cases) {
            wave::WaveState state{};
            wave::merge(state, c.mergeMode);
            state.shift1 = 123'456;
            state.shift2 = -7'654'321;
            const FixedSettings settings(c.one, c.two, c.shown);
            Canvas canvas(QSize(wave::areaWidth, wave::areaHeight), ratio);
            Frame frame(state, settings, canvas);
            frame.draw();
            const QRegion extent = frame.extent();
            const QImage& picture = canvas.image();
            for (int y = 0; y < picture.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                const bool ground = std::all_of(line, line + picture.width(),
                                                [](QRgb pixel) { return (pixel & 0xffffff) == 0xffffff; });
                const int row = static_cast<int>(std::floor(y / ratio));
                ASSERT_TRUE(ground || extent.contains(QPoint(0, row)))
                    << "ratio " << ratio << ", amplitudes " << c.one.amplitude << " and " << c.two.amplitude
                    << ": device row " << y << " is drawn outside the extent " << extent.boundingRect().top()
                    << " ... " << extent.boundingRect().bottom();
            }
        }
    }
}

} // namespace
