#include "x11driver/KorvalisSession.h"
#include "wave/Parameters.h"
#include "x11driver/Polling.h"
#include "wave/Traces.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QThread>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono_literals;
using namespace layout;
using namespace screen;
using namespace wave;

constexpr auto startTimeout = 20s;
// Long enough for a few ticks even on a busy machine; only waits that end
// early when the awaited change shows use it.
constexpr auto changeTimeout = 5s;
// How long a still picture is watched, and how often.
constexpr auto stillWatch = 500ms;
constexpr auto stillInterval = 50ms;
// Two pictures this far apart are the same only if the waves stand: twenty
// ticks would have moved them.
constexpr auto settleInterval = 200ms;

constexpr int speedClicks = 3;

// The state behind the first frame: amplitudes 60, wavelength settings 100,
// phases 0, merge mode "1, 2, 3", both shifts 0.
WaveState startState(int amplitude1 = 60)
{
    WaveState state;
    params1(state, amplitude1, 100, 0);
    params2(state, 60, 100, 0);
    merge(state, 0);
    return state;
}

// Columns of the drawing area where the trace's sample is not in its colour;
// samples on the axis, which is drawn over the trace, or outside the area do
// not count.
int missedSamples(const AreaShot& shot, const WaveState& state, Trace trace, QRgb colour)
{
    const int axis = axisRow(state, trace);
    int missed = 0;
    for (int x = 0; x < drawingArea.width(); ++x) {
        const int y = row(state, trace, x);
        if (y >= 0 && y < drawingArea.height() && y != axis && shot.pixel(x, y) != colour)
            ++missed;
    }
    return missed;
}

bool allOf(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

// The box around a button's caption: the caption is navy, its smoothed edges
// bluish, the face grey.
QRect captionInk(const QImage& button)
{
    QRect ink;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            const QRgb pixel = button.pixel(x, y);
            if (qBlue(pixel) - qRed(pixel) > 40)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class KorvalisWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
        ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    }

    KorvalisSession& session() { return *session_; }

    // Waits until the drawing area differs from `before`; the new picture.
    AreaShot changedFrom(const AreaShot& before, screen::Band band = {0, drawingArea.height()})
    {
        AreaShot now;
        pollUntil(
            [&] {
                now = session().areaShot();
                return !now.isNull() && !before.sameBand(now, band);
            },
            changeTimeout);
        return now;
    }

    // Waits until two pictures a little apart are the same; that picture.
    AreaShot stillPicture()
    {
        AreaShot still;
        pollUntil(
            [&] {
                const AreaShot first = session().areaShot();
                QThread::msleep(settleInterval.count());
                still = session().areaShot();
                return first.image() == still.image();
            },
            changeTimeout);
        return still;
    }

    // Every picture taken while watching is `expected`.
    bool staysStill(const AreaShot& expected)
    {
        return !pollUntil([&] { return session().areaShot().image() != expected.image(); }, stillWatch,
                          stillInterval);
    }

    void setWave1InMotion()
    {
        const AreaShot before = session().areaShot();
        ASSERT_TRUE(session().click(speed1RightArrow, speedClicks)) << session().failure().toStdString();
        ASSERT_FALSE(before.sameBand(changedFrom(before, wave1Band), wave1Band)) << "wave 1 does not move";
    }

    // The button as it shows once the pointer has left it and it is repainted.
    QImage stopButtonPixels()
    {
        EXPECT_TRUE(session().restPointer()) << session().failure().toStdString();
        QImage pixels;
        pollUntil(
            [&] {
                const QImage first = session().shot(stopButton);
                QThread::msleep(stillInterval.count());
                pixels = session().shot(stopButton);
                return first == pixels;
            },
            changeTimeout);
        return pixels;
    }

    void clickStopButton()
    {
        ASSERT_TRUE(session().click(stopButton.center())) << session().failure().toStdString();
    }

private:
    XvfbServer server_;
    std::unique_ptr<KorvalisSession> session_;
};

TEST_F(KorvalisWindowTest, AppearsInPlaceWithTheStartPicture)
{
    EXPECT_EQ(session().windowGeometry(), windowOnScreen.adjusted(0, 0, 0, menuBarHeight)) << "grown by the menu bar";
    EXPECT_EQ(session().clientGeometry().topLeft(), windowOnScreen.topLeft() + clientInWindow);

    const QImage window = session().clientShot();
    ASSERT_EQ(window.size(), windowOnScreen.size());
    // Bare window around the panels and the drawing area.
    EXPECT_TRUE(allOf(window, {0, 0, 1014, 8}, silver));
    EXPECT_TRUE(allOf(window, {0, 698, 1014, 36}, silver));
    EXPECT_TRUE(allOf(window, {473, 0, 55, 72}, silver));
    EXPECT_TRUE(allOf(window, {1001, 0, 13, 734}, silver));
    // The drawing area's edges: silver right outside it on all four sides.
    const QRect area = drawingArea;
    EXPECT_TRUE(allOf(window, {area.left() - 1, area.top(), 1, area.height()}, silver));
    EXPECT_TRUE(allOf(window, {area.right() + 1, area.top(), 1, area.height()}, silver));
    EXPECT_TRUE(allOf(window, {area.left(), area.top() - 1, area.width(), 1}, silver));
    EXPECT_TRUE(allOf(window, {area.left(), area.bottom() + 1, area.width(), 1}, silver));

    const AreaShot shot(window.copy(area));
    for (const int axis : {axis1, axis2, axisv})
        EXPECT_TRUE(shot.rowIs(axis, black)) << "axis at row " << axis;

    const WaveState state = startState();
    EXPECT_EQ(missedSamples(shot, state, Trace::One, blue), 0);
    EXPECT_EQ(missedSamples(shot, state, Trace::Two, green), 0);
    EXPECT_EQ(missedSamples(shot, state, Trace::Result, red), 0);

    std::set<QRgb> colours;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            colours.insert(shot.pixel(x, y));
    }
    EXPECT_EQ(colours, (std::set<QRgb>{ground, black, blue, green, red}));
}

// The menu bar above the client area opens its menus: a click on "Soubor"
// drops its menu over wave 1's panel; Esc takes it away, a second Esc leaves
// the bar, and the panel is as it was, its bar with the keyboard again.
TEST_F(KorvalisWindowTest, TheMenuBarAboveTheWindowOpensItsMenus)
{
    const QRect underFile(40, 10, 150, 40);
    const QImage panel = session().shot(underFile);
    ASSERT_FALSE(panel.isNull());
    ASSERT_TRUE(session().click(QPoint(30, -menuBarHeight / 2))) << session().failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return session().shot(underFile) != panel; }, changeTimeout))
        << "no menu dropped from the bar";
    ASSERT_TRUE(session().keys({QStringLiteral("Escape")})) << session().failure().toStdString();
    QThread::msleep(200);
    ASSERT_TRUE(session().keys({QStringLiteral("Escape")})) << session().failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return session().shot(underFile) == panel; }, changeTimeout))
        << "the menu or the bar kept the keyboard";
}

// No click first: the amplitude bar of wave 1 has the keyboard from the start.
TEST_F(KorvalisWindowTest, RightArrowRaisesTheAmplitudeOfWave1)
{
    const AreaShot before = session().areaShot();
    ASSERT_TRUE(session().keys({QStringLiteral("Right")})) << session().failure().toStdString();
    const AreaShot after = changedFrom(before, wave1Band);

    EXPECT_FALSE(before.sameBand(after, wave1Band));
    EXPECT_TRUE(before.sameBand(after, wave2Band));
    // The sum follows the new amplitude of wave 1.
    EXPECT_FALSE(before.sameBand(after, resultBand));
    const WaveState raised = startState(61);
    EXPECT_EQ(missedSamples(after, raised, Trace::One, blue), 0);
    EXPECT_EQ(missedSamples(after, raised, Trace::Two, green), 0);
    EXPECT_EQ(missedSamples(after, raised, Trace::Result, red), 0);
}

// Wave 1 travels to the left, wave 2 stands, and the sum changes with wave 1.
TEST_F(KorvalisWindowTest, SpeedBarOfWave1SetsItInMotion)
{
    ASSERT_NO_FATAL_FAILURE(setWave1InMotion());
    for (int pair = 0; pair < 2; ++pair) {
        const AreaShot first = session().areaShot();
        const AreaShot second = changedFrom(first, wave1Band);
        EXPECT_TRUE(first.travelLeft(second, wave1Band, 600).has_value());
        EXPECT_TRUE(first.sameBand(second, wave2Band));
        EXPECT_FALSE(first.sameBand(second, resultBand));
    }
}

TEST_F(KorvalisWindowTest, StopHoldsTheWavesAndStartResumesThem)
{
    ASSERT_NO_FATAL_FAILURE(setWave1InMotion());

    ASSERT_NO_FATAL_FAILURE(clickStopButton());
    EXPECT_TRUE(staysStill(stillPicture()));
    const QImage startCaption = stopButtonPixels();

    ASSERT_NO_FATAL_FAILURE(clickStopButton());
    const AreaShot resumed = session().areaShot();
    EXPECT_FALSE(resumed.sameBand(changedFrom(resumed, wave1Band), wave1Band)) << "the waves do not move again";
    const QImage stopCaption = stopButtonPixels();

    ASSERT_NO_FATAL_FAILURE(clickStopButton());
    EXPECT_TRUE(staysStill(stillPicture()));
    EXPECT_TRUE(stopButtonPixels() == startCaption);
    // "Start" against "Stop", both with the focus on the button: one letter
    // more, and no descender as that of the p.
    EXPECT_TRUE(stopCaption != startCaption);
    EXPECT_GT(captionInk(startCaption).width(), captionInk(stopCaption).width());
    EXPECT_LT(captionInk(startCaption).bottom(), captionInk(stopCaption).bottom());
}

TEST_F(KorvalisWindowTest, FwMovesStoppedWavesOneStep)
{
    ASSERT_NO_FATAL_FAILURE(setWave1InMotion());
    ASSERT_NO_FATAL_FAILURE(clickStopButton());
    const AreaShot stopped = stillPicture();

    ASSERT_TRUE(session().click(forwardButton.center())) << session().failure().toStdString();
    const AreaShot stepped = changedFrom(stopped);

    EXPECT_TRUE(stopped.movedLeft(stepped, wave1Band, speedClicks)) << "wave 1 did not step by its speed";
    EXPECT_TRUE(stopped.sameBand(stepped, wave2Band));
    EXPECT_TRUE(staysStill(stepped));
}

enum class Motion { Running, Stopped };

void PrintTo(Motion motion, std::ostream* out)
{
    *out << (motion == Motion::Running ? "running" : "stopped");
}

class KorvalisClosingTest : public KorvalisWindowTest, public testing::WithParamInterface<Motion> {};

TEST_P(KorvalisClosingTest, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(setWave1InMotion());
    if (GetParam() == Motion::Stopped) {
        ASSERT_NO_FATAL_FAILURE(clickStopButton());
    }
    const XConnection::Window window = session().window();
    ASSERT_TRUE(session().x().acceptsDeleteRequest(window));

    session().requestClose();

    ChildProcess& program = session().process();
    ASSERT_TRUE(program.waitForExit(10s)) << "the program still runs";
    EXPECT_TRUE(program.exitedNormally());
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motions, KorvalisClosingTest, testing::Values(Motion::Running, Motion::Stopped),
                         [](const testing::TestParamInfo<Motion>& info) {
                             return info.param == Motion::Running ? "WhileRunning" : "WhileStopped";
                         });

} // namespace
