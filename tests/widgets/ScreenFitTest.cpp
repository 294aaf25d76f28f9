// Where a tool window goes beside the main window, and sizes cut to a screen.
#include "widgets/ScreenFit.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A frame as a window manager draws it: a title bar and thin borders.
const QMargins frame(1, 22, 1, 1);
// The drawing area within the main window's frame.
const QRect drawingInMain(9, 94, 993, 545);

struct Case {
    const char* name;
    QRect available;
    QRect main;
    QSize wanted;
    QSize minimum;
    bool besideRoom; // whether the minimum fits beside or below the main window
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BesideWindow : public testing::TestWithParam<Case> {};

// The frame stands wholly in the available area; beside the main window when
// there is room, else over none of the controls.
TEST_P(BesideWindow, StandsInTheAvailableAreaAndCoversNoControls)
{
    const Case& c = GetParam();
    const QRect drawing = drawingInMain.translated(c.main.topLeft()) & c.main;
    const ScreenFit::Desk desk{c.main, drawing, c.available, frame};
    const QRect placed = ScreenFit::besideWindow(desk, {c.wanted, c.minimum, {}});
    const QRect framed = placed.marginsAdded(frame);
    EXPECT_TRUE(c.available.contains(framed)) << framed.x() << ", " << framed.y() << " " << framed.width() << " × "
                                              << framed.height();
    EXPECT_GE(placed.width(), std::min(c.minimum.width(), c.available.width() - 2));
    EXPECT_GE(placed.height(), std::min(c.minimum.height(), c.available.height() - 23));
    if (c.besideRoom) {
        EXPECT_FALSE(framed.intersects(c.main));
    }
    const QRegion controls = QRegion(c.main) - drawing;
    EXPECT_TRUE((controls & framed).isEmpty()) << "over the controls";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BesideWindow,
    testing::Values(
        Case{"RightOfTheWindow", QRect(0, 0, 1280, 1024), QRect(5, 2, 1014, 734), {522, 397}, {230, 420}, true},
        Case{"LeftOfAWindowAtTheRightEdge", QRect(0, 0, 1280, 1024), QRect(262, 2, 1014, 734), {522, 397},
             {230, 420}, true},
        Case{"BelowOnAWideScreen", QRect(0, 0, 1100, 1200), QRect(40, 0, 1014, 734), {522, 397}, {230, 420}, true},
        Case{"AvailableAreaBelowAPanel", QRect(0, 30, 1920, 1050), QRect(0, 30, 1014, 734), {522, 397},
             {230, 420}, true},
        Case{"OverTheDrawingAreaOnASmallScreen", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), {522, 397},
             {230, 420}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Contents that wrap: 200 × 300 at their narrowest, 60 rows less for each
// 100 columns more, no less than 180.
int wrappingHeight(int width) { return std::max(180, 300 - (width - 200) * 60 / 100); }

struct Projector {
    const char* name;
    QRect available;
    QRect main;
    QRect drawing; // the part of the drawing area that shows
    int probeColumn; // in screen pixels
};

void PrintTo(const Projector& c, std::ostream* out) { *out << c.name; }

class OverTheDrawingArea : public testing::TestWithParam<Projector> {};

// Where the main window leaves no room beside it, the window stands over the
// drawing area, clear of the controls and of the probe's line.
TEST_P(OverTheDrawingArea, ClearOfTheControlsAndTheProbe)
{
    const Projector& c = GetParam();
    const QRect line(c.probeColumn - 3, c.drawing.top(), 7, c.drawing.height());
    const ScreenFit::Desk desk{c.main, c.drawing, c.available, frame, line};
    const QRect placed = ScreenFit::besideWindow(desk, {{522, 397}, {200, 300}, wrappingHeight});
    const QRect framed = placed.marginsAdded(frame);
    EXPECT_TRUE(c.drawing.contains(framed)) << framed.x() << ", " << framed.y() << " " << framed.width() << " × "
                                            << framed.height();
    EXPECT_FALSE(framed.intersects(line)) << "over the probe";
    EXPECT_GE(placed.height(), wrappingHeight(placed.width()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OverTheDrawingArea,
    testing::Values(Projector{"At1024x768", QRect(0, 0, 1024, 768), QRect(5, 2, 1014, 734),
                              QRect(14, 96, 993, 545), 314},
                    Projector{"At1024x768ProbeAtTheRight", QRect(0, 0, 1024, 768), QRect(5, 2, 1014, 734),
                              QRect(14, 96, 993, 545), 900},
                    Projector{"At800x600", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), QRect(9, 94, 782, 488),
                              309}),
    [](const testing::TestParamInfo<Projector>& info) { return std::string(info.param.name); });

// With room nowhere, not even over the drawing area, the window is made
// wider until its wrapped contents fit the screen's height: at scale 3 a
// screen of 1280 × 1024 holds 426 × 341 pixels.
TEST(ScreenFit, WithRoomNowhereItWidensUntilItsContentsFitTheHeight)
{
    const QRect available(0, 0, 426, 341);
    const ScreenFit::Desk desk{available, QRect(3, 72, 423, 269), available, frame, {}};
    // 400 rows at the narrowest, more than the screen holds.
    const auto tall = [](int width) { return std::max(180, 400 - (width - 200) * 60 / 100); };
    const QRect placed = ScreenFit::besideWindow(desk, {{522, 397}, {200, 180}, tall});
    EXPECT_TRUE(available.contains(placed.marginsAdded(frame)));
    EXPECT_GE(placed.height(), tall(placed.width())) << placed.width() << " × " << placed.height();
    EXPECT_LT(placed.width(), 424) << "no wider than it needs";
}

TEST(ScreenFit, ASizeIsCutSoThatItsFrameFitsTheArea)
{
    EXPECT_EQ(ScreenFit::fitted({1821, 1236}, QRect(0, 0, 426, 341), frame), QSize(424, 318));
    EXPECT_EQ(ScreenFit::fitted({300, 200}, QRect(0, 0, 426, 341), frame), QSize(300, 200));
}

// The main window (1014 × 756 with its menu bar) on laptops' screens, their
// available areas in pixels of the layout at the system's scale, less a
// taskbar of 40 device pixels: the program shrinks so that the window and a
// frame fit, never below one device pixel a pixel.
TEST(ScreenFit, TheProgramShrinksUntilTheWindowFitsButNotBelowOneDevicePixel)
{
    const QSize window(1014, 756);
    const struct {
        QSize screen;
        double ratio;
        double deviceRatio; // after shrinking
    } cases[] = {
        {{1920, 1080}, 1, 1},       {{1920, 1080}, 1.25, 1.25}, {{1920, 1080}, 1.5, 1.2976},
        {{1920, 1080}, 2, 1.2725},  {{1366, 768}, 1, 1},         {{1366, 768}, 1.25, 1},
        {{1366, 768}, 1.5, 1},      {{3840, 2160}, 2, 2},        {{3840, 2160}, 3, 2.6468},
    };
    for (const auto& c : cases) {
        const QRect available(0, 0, int(c.screen.width() / c.ratio), int((c.screen.height() - 40) / c.ratio));
        const double shrink = ScreenFit::shrinkToFit(window, available, c.ratio);
        EXPECT_NEAR(c.ratio * shrink, c.deviceRatio, 0.01) << c.screen.width() << " × " << c.screen.height() << " at "
                                                          << c.ratio;
        if (c.ratio * shrink > 1.001) {
            const QSize room = available.size().shrunkBy(ScreenFit::frameAllowance);
            EXPECT_LE(window.width() * shrink, room.width() + 0.5);
            EXPECT_LE(window.height() * shrink, room.height() + 0.5);
        }
    }
    EXPECT_EQ(ScreenFit::shrinkToFit(window, QRect(0, 0, 800, 500), 1), 1) << "below one device pixel: it scrolls";
}

// A window's place and size as Qt gives them to the system at a device pixel
// ratio, each rounded to device pixels, and a screen's size in the layout's
// pixels, rounded the same way.
int toDevice(int pixels, double ratio) { return int(std::lround(pixels * ratio)); }

// A tool window filling the room right of a main window at the left edge and
// left of one at the right edge, so that it meets every edge of a 1920 × 1080
// screen: its frame, drawn by the system in device pixels, stays on the
// screen at every ratio of 96 to 192 DPI, the program shrunk to fit or not.
// The frames: Wine's drawn borders at 96, 144 and 192 DPI, thin ones, none.
TEST(ScreenFit, ASystemFrameInDevicePixelsStaysOnTheScreenAtEveryRatio)
{
    const QRect screen(0, 0, 1920, 1080);
    const QMargins frames[] = {{4, 20, 4, 4}, {5, 29, 5, 5}, {5, 36, 5, 5}, {1, 31, 1, 1}, {}};
    for (const double ratio : {1.0, 1.25, 1.2976, 1.3936, 1.4207, 1.5, 1.75, 2.0}) {
        const QRect available(0, 0, toDevice(screen.width(), 1 / ratio), toDevice(screen.height(), 1 / ratio));
        for (const QMargins& device : frames) {
            const QMargins frame = ScreenFit::inLayoutPixels(device, ratio);
            for (int mainWidth = 600; mainWidth < 612; ++mainWidth) {
                const QRect atLeft(0, 0, mainWidth, available.height() / 2);
                const QRect atRight(available.right() + 1 - mainWidth, available.height() / 2, mainWidth,
                                    available.height() - available.height() / 2);
                for (const QRect& main : {atLeft, atRight}) {
                    const ScreenFit::Desk desk{main, main.adjusted(8, 94, -8, -8), available, frame, {}};
                    const QRect placed = ScreenFit::besideWindow(desk, {{4000, 4000}, {100, 100}, {}});
                    const QRect native(toDevice(placed.x(), ratio), toDevice(placed.y(), ratio),
                                       toDevice(placed.width(), ratio), toDevice(placed.height(), ratio));
                    const QRect shown = native.marginsAdded(device);
                    ASSERT_TRUE(screen.contains(shown))
                        << "at " << ratio << ", frame " << device.left() << ", " << device.top() << ": " << shown.x()
                        << ", " << shown.y() << " to " << shown.right() + 1 << ", " << shown.bottom() + 1;
                }
            }
        }
    }
}

// Where the ratio is whole, the margins are the device pixels divided, with
// nothing more.
TEST(ScreenFit, AFrameInDevicePixelsAtAWholeRatioIsDividedExactly)
{
    EXPECT_EQ(ScreenFit::inLayoutPixels({4, 20, 4, 4}, 1), QMargins(4, 20, 4, 4));
    EXPECT_EQ(ScreenFit::inLayoutPixels({}, 1), QMargins());
}

} // namespace
