// Where a tool window goes beside the main window, and sizes cut to a screen.
#include "widgets/ScreenFit.h"

#include <QRegion>

#include <gtest/gtest.h>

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

TEST(ScreenFit, ASizeIsCutSoThatItsFrameFitsTheArea)
{
    EXPECT_EQ(ScreenFit::fitted({1821, 1236}, QRect(0, 0, 426, 341), frame), QSize(424, 318));
    EXPECT_EQ(ScreenFit::fitted({300, 200}, QRect(0, 0, 426, 341), frame), QSize(300, 200));
}

} // namespace
