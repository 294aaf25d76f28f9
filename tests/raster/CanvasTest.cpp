/*
 * Checks a bitmap canvas pixel by pixel: what its lines, fills and clears cover, in which order
 * they lie over one another, and when it reports a change. A typical test draws through moveTo,
 * lineTo and fillRect, reads image(), and compares the pixels that differ from the ground with a
 * set built by hand. For lines too varied to list, forEachStepPixel works out the pixels on its
 * own, either as a set for stepPixels or into a second image for whole frames. The canvas carries
 * pen, brush and pen position from call to call, so the order of calls is part of what is tested.
 * Some tests read image() midway on purpose, since a read decides when waiting lines reach the
 * bitmap.
 */
#include "wave/DrawingArea.h"
#include "raster/Ground.h"
#include "raster/Canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>; // column, row
using Pixels = std::set<Pixel>;

// The expected values below rest on this being 993 x 545: columns 0 to 992 and rows 0 to 544.
const QSize areaSize(wave::areaWidth, wave::areaHeight);
const QColor ground = groundColour;

// Coordinates are device pixels of the image, so at ratio 2 they run to twice the logical size. A
// pixel painted in the ground colour counts as unpainted, which is why the tests of clears can ask
// for an empty set.
Pixels paintedPixels(const QImage& image)
{
    Pixels painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground.rgb())
                painted.insert({x, y});
    return painted;
}

// Both ends are included, unlike the end point of a line or the width and height of a QRect:
// rectangle(3, 4, 7, 5) is what QRect(3, 4, 5, 2) fills.
Pixels rectangle(int left, int top, int right, int bottom)
{
    Pixels pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pixels.insert({x, y});
    return pixels;
}

// Painted pixels that can all be reached from the first one through edge
// neighbours: a width-2 line has no diagonal-only joints.
bool edgeConnected(const Pixels& pixels)
{
    // An empty set has no first pixel to start from, so it must be answered before begin() is
    // read.
    if (pixels.empty())
        return true;
    Pixels reached{*pixels.begin()};
    std::vector<Pixel> open{*pixels.begin()};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // A neighbour goes on the stack only when the insertion into `reached` is new. Each pixel
        // is thus visited once, and the search ends though neighbours lead back to each other.
        for (const Pixel& next : {Pixel{x + 1, y}, Pixel{x - 1, y}, Pixel{x, y + 1}, Pixel{x, y - 1}})
            if (pixels.count(next) && reached.insert(next).second)
                open.push_back(next);
    }
    return reached.size() == pixels.size();
}

// The pixels of a line at ratio 1, step by step along its major axis: step
// k lies at k·rise/length rounded across it, and the pen covers `thickness`
// pixels from there towards growing coordinates. Calls paint(x, y) for each
// of them inside `size`.
template <typename Paint>
void forEachStepPixel(QPoint from, QPoint to, int thickness, QSize size, Paint&& paint)
{
    const std::int64_t dx = to.x() - from.x();
    const std::int64_t dy = to.y() - from.y();
    // At exactly 45 degrees the tie goes to x, so the pen of a diagonal is thickened downwards and
    // not to the right.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t length = std::abs(xMajor ? dx : dy);
    const std::int64_t rise = std::abs(xMajor ? dy : dx);
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    // Stopping before `length` leaves out the end point. A line to itself has length 0 and paints
    // nothing, and the division by 2 * length below is never reached with zero.
    for (std::int64_t k = 0; k < length; ++k) {
        const std::int64_t major = (xMajor ? from.x() : from.y()) + majorStep * k;
        // Adding half the divisor rounds to the nearest pixel in whole numbers, with halves going
        // away from the start. From (0, 0) to (1, 4), length 4 and rise 1, steps 0 to 3 give 4/8,
        // 6/8, 8/8 and 10/8, that is columns 0, 0, 1, 1. The sign is applied after the rounding,
        // so a line to the left mirrors one to the right.
        const std::int64_t minor = (xMajor ? from.y() : from.x()) + minorStep * ((2 * k * rise + length) / (2 * length));
        for (int t = 0; t < thickness; ++t) {
            const std::int64_t x = xMajor ? major : minor + t;
            const std::int64_t y = xMajor ? minor + t : major;
            if (x >= 0 && y >= 0 && x < size.width() && y < size.height())
                paint(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

// The expected set for a single line, already clipped to `size`, in the same form as paintedPixels
// returns it.
Pixels stepPixels(QPoint from, QPoint to, int thickness, QSize size)
{
    Pixels pixels;
    forEachStepPixel(from, to, thickness, size, [&pixels](int x, int y) { pixels.insert({x, y}); });
    return pixels;
}

// One line on a fresh canvas and the exact pixels it must paint; the name is printed when they
// differ.
struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    Pixels expected;
};

} // namespace

TEST(CanvasTest, StartsWhiteAtItsSizeWithABlackPenAndAWhiteBrush)
{
    const Canvas canvas(areaSize);
    EXPECT_EQ(canvas.image().size(), areaSize);
    EXPECT_TRUE(paintedPixels(canvas.image()).empty());
    EXPECT_EQ(canvas.pen().width, 1);
    EXPECT_EQ(canvas.pen().color, QColor(Qt::black));
    EXPECT_EQ(canvas.brushColor(), ground);
}

TEST(CanvasTest, AnAxisCoversTheColumnsFromZeroTo992)
{
    Canvas canvas(areaSize);
    canvas.moveTo(0, 67);
    // The end point lies in column 993, one past the area. As a line leaves out its end, this is
    // what makes the axis reach the last column, 992.
    canvas.lineTo(wave::areaWidth, 67);
    EXPECT_EQ(paintedPixels(canvas.image()), rectangle(0, 67, 992, 67));
}

TEST(CanvasTest, OnePixelLinesLeaveOutTheirEndPoint)
{
    // The start is painted and the end is not, so turning a line round shifts its pixels by one:
    // rows 10 to 13 downwards, but 11 to 14 upwards.
    const LineCase cases[] = {
        {"vertical down", {10, 10}, {10, 14}, rectangle(10, 10, 10, 13)},
        {"vertical up", {10, 14}, {10, 10}, rectangle(10, 11, 10, 14)},
        {"horizontal leftwards", {10, 5}, {3, 5}, rectangle(4, 5, 10, 5)},
        {"diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"diagonal up-left", {4, 4}, {0, 0}, {{4, 4}, {3, 3}, {2, 2}, {1, 1}}},
        {"steep", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"shallow", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"to itself", {7, 7}, {7, 7}, {}},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(QSize(20, 20));
        canvas.moveTo(c.from.x(), c.from.y());
        canvas.lineTo(c.to.x(), c.to.y());
        EXPECT_EQ(paintedPixels(canvas.image()), c.expected) << c.name;
    }
}

TEST(CanvasTest, LinesContinueFromWhereTheLastOneEnded)
{
    Canvas canvas(QSize(20, 20));
    canvas.moveTo(2, 2);
    canvas.lineTo(5, 2);
    canvas.lineTo(5, 6);
    canvas.moveTo(10, 10);
    canvas.lineTo(10, 12);
    // The first line stops at column 4. The corner (5, 2) is painted by the second line, as its
    // start, so joined lines have neither a gap nor a missing corner.
    Pixels expected = rectangle(2, 2, 4, 2);
    expected.merge(rectangle(5, 2, 5, 5));
    expected.merge(rectangle(10, 10, 10, 11));
    EXPECT_EQ(paintedPixels(canvas.image()), expected);
}

TEST(CanvasTest, WidthTwoCoversTheNeighbourAcrossTheLine)
{
    // The second pixel lies below a horizontal line and to the right of a vertical one. Along the
    // line nothing is added: one step right is a single column of two rows.
    const LineCase cases[] = {
        {"horizontal", {0, 10}, {5, 10}, rectangle(0, 10, 4, 11)},
        {"vertical", {3, 0}, {3, 4}, rectangle(3, 0, 4, 3)},
        {"one step right", {6, 6}, {7, 6}, rectangle(6, 6, 6, 7)},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(QSize(20, 20));
        canvas.pen().width = 2;
        canvas.moveTo(c.from.x(), c.from.y());
        canvas.lineTo(c.to.x(), c.to.y());
        EXPECT_EQ(paintedPixels(canvas.image()), c.expected) << c.name;
    }
}

TEST(CanvasTest, AWidthTwoTraceHasNoGapsWhereItIsSteep)
{
    Canvas canvas(areaSize);
    canvas.pen().width = 2;
    std::vector<QPoint> samples;
    // At its steepest the sine moves about 250 / 7, or 36 rows, per column, so many of the lines
    // run mainly down or up. The rows stay between 22 and 522, so no clipping can break the trace.
    for (int x = 0; x <= wave::areaWidth; ++x)
        samples.emplace_back(x, 272 - static_cast<int>(250 * std::sin(x / 7.0)));
    canvas.moveTo(0, 272);
    for (const QPoint& p : samples)
        canvas.lineTo(p.x(), p.y());
    const Pixels painted = paintedPixels(canvas.image());
    EXPECT_TRUE(edgeConnected(painted));
    for (const QPoint& p : samples) {
        // Each sample is painted as the start of the line that follows it. The last one starts no
        // line and lies in column 993, outside the bitmap.
        if (p.x() < wave::areaWidth) {
            EXPECT_TRUE(painted.count({p.x(), p.y()})) << p.x();
        }
    }
}

TEST(CanvasTest, WhateverLiesOutsideIsClipped)
{
    Canvas canvas(areaSize);
    canvas.moveTo(5, -40);
    canvas.lineTo(5, 600);
    canvas.moveTo(-1000, -33);
    canvas.lineTo(2000, -33);
    canvas.moveTo(990, 611);
    canvas.lineTo(wave::areaWidth, 611);
    // This line leaves through the right edge. Over 10 rows it moves 2 columns, so step 3 is the
    // first to round to column 993, (4 * 3 + 10) / 20 = 1, and only rows 300 to 302 remain in
    // column 992.
    canvas.moveTo(992, 300);
    canvas.lineTo(994, 310);
    // The ends are 4,000,000,000 apart, more than a 32-bit int holds, and yet the visible part
    // must be exactly the pixels with equal column and row.
    canvas.moveTo(-2'000'000'000, -2'000'000'000);
    canvas.lineTo(2'000'000'000, 2'000'000'000);
    Pixels expected = rectangle(5, 0, 5, 544);
    expected.merge(rectangle(992, 300, 992, 302));
    for (int i = 0; i < wave::areaHeight; ++i)
        expected.insert({i, i});
    EXPECT_EQ(paintedPixels(canvas.image()), expected);
}

TEST(CanvasTest, TheFiveColoursStayExact)
{
    const QColor colours[] = {{0, 0, 255}, {0, 128, 0}, {255, 0, 0}, {255, 255, 255}, {0, 0, 0}};
    Canvas canvas(areaSize);
    // The bitmap is made black first so that the white line can be seen, and so that a light
    // colour blended with what lies under it would come out darker than the pen's.
    canvas.setBrushColor(QColor(0, 0, 0));
    canvas.fillRect(QRect(QPoint(0, 0), areaSize));
    int row = 10;
    for (const QColor& colour : colours) {
        canvas.pen().color = colour;
        canvas.pen().width = 2;
        canvas.moveTo(0, row);
        canvas.lineTo(100, row + 30);
        EXPECT_EQ(canvas.image().pixelColor(0, row), colour) << colour.name().toStdString();
        row += 50;
    }
}

TEST(CanvasTest, FillRectLeavesOutTheRightAndBottomEdge)
{
    Canvas canvas(QSize(20, 20));
    canvas.setBrushColor(QColor(0, 0, 128));
    canvas.fillRect(QRect(3, 4, 5, 2));
    EXPECT_EQ(paintedPixels(canvas.image()), rectangle(3, 4, 7, 5));
    // The rectangle spans columns 15 to 114 and rows -5 to 4, so (19, 4) is the last pixel of it
    // inside the 20 x 20 bitmap.
    canvas.fillRect(QRect(15, -5, 100, 10));
    EXPECT_TRUE(paintedPixels(canvas.image()).count({19, 4}));
    canvas.setBrushColor(ground);
    canvas.fillRect(QRect(0, 0, 20, 20));
    EXPECT_TRUE(paintedPixels(canvas.image()).empty());
}

TEST(CanvasTest, ReportsEveryFillAndLineButNoMove)
{
    Canvas canvas(areaSize);
    int changes = 0;
    canvas.setOnChanged([&changes] { ++changes; });
    canvas.moveTo(0, 0);
    EXPECT_EQ(changes, 0);
    canvas.lineTo(10, 10);
    // This line goes from (10, 10) to itself and paints no pixel, but it is reported all the same.
    // With the two other lines and the fill that makes 4.
    canvas.lineTo(10, 10);
    canvas.lineTo(5000, 5000);
    canvas.fillRect(QRect(QPoint(0, 0), areaSize));
    EXPECT_EQ(changes, 4);
}

// A polyline is its lines drawn one by one, at whole and fractional ratios,
// and one change for the window to repaint.
TEST(CanvasTest, APolylineIsItsLinesInTurnReportedOnce)
{
    // The fixed seed repeats the same points on every run. Rows from -100 to 700 send the polyline
    // past the top and the bottom, so clipping is compared too.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> row(-100, 700);
    std::vector<QPoint> points;
    for (int x = 0; x <= wave::areaWidth; ++x)
        points.emplace_back(x, row(random));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        Canvas byLines(areaSize, ratio);
        Canvas byPolyline(areaSize, ratio);
        // Both canvases need the same pen and start, because polylineTo, like lineTo, draws its
        // first line from the current pen position.
        for (Canvas* canvas : {&byLines, &byPolyline}) {
            canvas->pen() = {2, QColor(0, 128, 0)};
            canvas->moveTo(0, 300);
        }
        for (const QPoint point : points)
            byLines.lineTo(point.x(), point.y());
        int changes = 0;
        byPolyline.setOnChanged([&changes] { ++changes; });
        byPolyline.polylineTo(points);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(byPolyline.penPos(), points.back());
        EXPECT_TRUE(byPolyline.image() == byLines.image()) << "ratio " << ratio;
    }
}

TEST(CanvasTest, AtRatioTwoAnAxisCoversTwoDeviceRows)
{
    Canvas canvas(areaSize, 2.0);
    EXPECT_EQ(canvas.image().size(), areaSize * 2);
    EXPECT_EQ(canvas.image().deviceIndependentSize().toSize(), areaSize);
    canvas.moveTo(0, 67);
    canvas.lineTo(wave::areaWidth, 67);
    // The logical row 67 becomes device rows 134 and 135, and the 993 columns become 0 to 1985.
    EXPECT_EQ(paintedPixels(canvas.image()), rectangle(0, 134, 1985, 135));
}

// What is painted over the frame (the overlays: the probe's line, the
// envelope) lands where the frame's own lines do at every ratio, below 1 too
// (a projector or classroom picture smaller than the area), where Qt's
// painter alone would paint at one device pixel per logical pixel.
TEST(CanvasTest, PaintingOverFollowsTheRatioOnBothSidesOfOne)
{
    for (const qreal ratio : {0.5, 0.25, 2.0}) {
        Canvas canvas(areaSize, ratio);
        // The sides are multiples of 4, so that they fall on whole device pixels even at ratio
        // 0.25. At 0.5 the rectangle must cover columns 200 to 203 and rows 100 to 101.
        canvas.paintOver([](QPainter& painter) { painter.fillRect(QRect(400, 200, 8, 4), QColor(255, 0, 0)); });
        const auto at = [ratio](int logical) { return static_cast<int>(logical * ratio); };
        EXPECT_EQ(paintedPixels(canvas.image()), rectangle(at(400), at(200), at(408) - 1, at(204) - 1))
            << "ratio " << ratio;
    }
}

TEST(CanvasTest, ANewRatioGivesAWhiteBitmapAndKeepsPenAndBrush)
{
    Canvas canvas(QSize(20, 20));
    canvas.pen() = {2, QColor(255, 0, 0)};
    canvas.setBrushColor(QColor(0, 128, 0));
    // The whole bitmap is green before the ratio changes. An empty result afterwards shows that
    // the old pixels were not carried over and that the new bitmap is not filled with the brush.
    canvas.fillRect(QRect(0, 0, 20, 20));
    canvas.setDevicePixelRatio(2.0);
    EXPECT_EQ(canvas.image().size(), QSize(40, 40));
    EXPECT_TRUE(paintedPixels(canvas.image()).empty());
    EXPECT_EQ(canvas.pen().width, 2);
    EXPECT_EQ(canvas.brushColor(), QColor(0, 128, 0));
}

TEST(CanvasTest, WithoutABitmapDrawingThrows)
{
    // QImage gives a null image for a size it cannot allocate. Moving the pen must still work
    // then, while a line or a fill has to throw from the call itself and not only when the bitmap
    // is read.
    Canvas canvas(QSize(1 << 30, 1 << 30));
    ASSERT_TRUE(canvas.image().isNull());
    canvas.moveTo(0, 0);
    EXPECT_THROW(canvas.lineTo(10, 10), std::runtime_error);
    EXPECT_THROW(canvas.fillRect(QRect(0, 0, 10, 10)), std::runtime_error);
}

TEST(CanvasTest, AtRatioOneEveryLineIsItsStepsAndNothingElse)
{
    std::mt19937 random(20240611);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const QSize size(40, 30);
    for (int i = 0; i < 3000; ++i) {
        const QPoint from(between(-60, 100), between(-60, 90));
        // By turns the lines are steep ones at most 2 columns wide, tiny ones of up to 2 pixels
        // either way, some of zero length, and arbitrary ones. The ends reach well outside the 40
        // x 30 bitmap, so many of them are clipped.
        const QPoint to = i % 3 == 0   ? from + QPoint(between(-2, 2), between(-90, 90))
                          : i % 3 == 1 ? from + QPoint(between(-2, 2), between(-2, 2))
                                       : QPoint(between(-60, 100), between(-60, 90));
        const int width = between(1, 4);
        Canvas canvas(size);
        canvas.pen().width = width;
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
        ASSERT_EQ(paintedPixels(canvas.image()), stepPixels(from, to, width, size))
            << from.x() << "," << from.y() << " to " << to.x() << "," << to.y() << " width " << width;
    }
}

// A frame as the window draws it with only trace 2 shown: the routines of
// traces 1, 2 and the sum, then a corrective pass of the sum, 1 and 2, each
// trace with its axis; the hidden traces are white and cut the axes they
// cross that were drawn before them. Every line is also painted by the step
// rule into `painted`.
void drawFrameWithCorrectivePass(Canvas& canvas, QImage& painted, bool readEachPath)
{
    const QColor colours[] = {ground, QColor(0, 128, 0), ground};
    const int axes[] = {90, 150, 200};
    const int amplitudes[] = {150, 60, 100};
    // Follows the canvas's pen position, since the step rule needs both ends of a line. It must
    // change with every moveTo and lineTo, or the reference image would start its lines elsewhere.
    QPoint position;
    const auto moveTo = [&](int x, int y) {
        canvas.moveTo(x, y);
        position = {x, y};
    };
    const auto lineTo = [&](int x, int y) {
        canvas.lineTo(x, y);
        const QRgb colour = canvas.pen().color.rgb();
        forEachStepPixel(position, {x, y}, canvas.pen().width, painted.size(),
                         [&](int px, int py) { painted.setPixel(px, py, colour); });
        position = {x, y};
    };
    const auto routine = [&](int t) {
        canvas.pen() = {2, colours[t]};
        moveTo(0, axes[t]);
        // Wavelength and phase differ from trace to trace, and the amplitudes make the traces
        // cross the axes of others. Trace 0 swings 150 rows about row 90 and so also runs past the
        // top.
        for (int x = 0; x <= wave::areaWidth; ++x)
            lineTo(x, axes[t] - static_cast<int>(amplitudes[t] * std::sin(x / (3.0 + 7 * t) + t)));
        canvas.pen() = {1, QColor(0, 0, 0)};
        moveTo(0, axes[t]);
        lineTo(wave::areaWidth, axes[t]);
        // Reading here makes the canvas paint its waiting lines after each routine, so fewer of
        // them are still waiting when later ones cover them.
        if (readEachPath)
            canvas.image();
    };
    canvas.setBrushColor(ground);
    canvas.fillRect(QRect(QPoint(0, 0), areaSize));
    painted.fill(ground);
    for (const int t : {0, 1, 2, 2, 0, 1})
        routine(t);
}

// Lines wait until the bitmap is read; those that a later line covers, and
// those that paint the colour of a bitmap that is all that colour, are left
// out. The picture is all the same that of every line painted in turn,
// however often it is read on the way.
TEST(CanvasTest, AFrameWithACorrectivePassIsEveryLinePaintedInTurn)
{
    for (const bool readEachPath : {false, true}) {
        Canvas canvas(areaSize);
        // The pixels are undefined until drawFrameWithCorrectivePass fills them. The format
        // matters because QImages of different formats compare as unequal.
        QImage painted(areaSize, QImage::Format_RGB32);
        // The second frame begins with a clear over the first one's lines, so leftovers of the
        // earlier frame would show.
        for (int frame = 0; frame < 2; ++frame) {
            drawFrameWithCorrectivePass(canvas, painted, readEachPath);
            EXPECT_TRUE(canvas.image() == painted) << "read after each path: " << readEachPath << ", frame " << frame;
        }
    }
}

// A painter draws over the lines drawn before it, though the canvas keeps
// them until the bitmap is read; lines drawn after it lie over it in turn.
TEST(CanvasTest, PaintingOverComesBetweenTheLinesBeforeAndAfterIt)
{
    Canvas canvas(areaSize);
    canvas.pen() = {2, QColor(0, 0, 255)};
    canvas.moveTo(0, 10);
    canvas.lineTo(100, 10);
    canvas.paintOver([](QPainter& painter) { painter.fillRect(QRect(40, 0, 20, 30), QColor(255, 0, 0)); });
    canvas.pen().color = QColor(0, 128, 0);
    canvas.moveTo(50, 0);
    canvas.lineTo(50, 30);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 255));
    // This pixel lies on the blue line and inside the red rectangle. It would be blue if the line
    // were still waiting when the painter drew and reached the bitmap after it.
    EXPECT_EQ(image.pixel(45, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 10), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(80, 11), qRgb(0, 0, 255));
}

TEST(CanvasTest, AtAFractionalRatioAClearLeavesNothingOfTheFrameBefore)
{
    // At these ratios the area does not end on a whole device pixel: 993 * 1.25 is 1241.25 and 545
    // * 1.5 is 817.5. The clear must still take in the last column and row, which the lines
    // between rows 0 and 545 reach.
    for (const qreal ratio : {1.25, 1.5}) {
        Canvas canvas(areaSize, ratio);
        canvas.pen().width = 2;
        canvas.moveTo(0, 0);
        for (int x = 0; x <= wave::areaWidth; ++x)
            canvas.lineTo(x, x % 2 == 0 ? 0 : wave::areaHeight);
        canvas.fillRect(QRect(QPoint(0, 0), areaSize));
        EXPECT_TRUE(paintedPixels(canvas.image()).empty()) << "ratio " << ratio;
    }
}

// A clear to the colour of the clear before fills only where anything was
// drawn in between; whatever was drawn, by lines reaching past every edge,
// partial fills, painting over or a clear to another colour, a clear leaves
// the whole bitmap in its colour, also when nothing was read in between.
TEST(CanvasTest, AClearLeavesNothingOfWhatWasDrawnSinceTheClearBefore)
{
    const auto clear = [](Canvas& canvas, QColor colour) {
        canvas.setBrushColor(colour);
        canvas.fillRect(QRect(QPoint(0, 0), areaSize));
    };
    // The rows go through -20, 560 and 270 in turn, and the columns run from -5 to 994, so the
    // lines cross all four edges.
    const auto zigzag = [](Canvas& canvas, QColor colour) {
        canvas.pen() = {3, colour};
        canvas.moveTo(-5, 300);
        for (int x = 0; x <= 1000; x += 7)
            canvas.lineTo(x, (x / 7) % 3 == 0 ? -20 : (x / 7) % 3 == 1 ? 560 : 270);
    };
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"lines past every edge", [&](Canvas& c) { zigzag(c, Qt::red); }},
        {"a partial fill at the far corner",
         [](Canvas& c) {
             // Only 13 columns and 15 rows of this fill lie inside the area, up against its last
             // column and row.
             c.setBrushColor(Qt::blue);
             c.fillRect(QRect(980, 530, 40, 40));
         }},
        {"painting over", [](Canvas& c) { c.paintOver([](QPainter& p) { p.fillRect(100, 100, 50, 3, Qt::green); }); }},
        {"a clear to another colour and lines in white",
         [&](Canvas& c) {
             // The black covers far more than the white lines do. A next clear limited to where
             // lines were drawn would leave black behind.
             clear(c, Qt::black);
             zigzag(c, ground);
         }},
        {"a wave of short lines past the top and bottom, as a trace is drawn",
         [](Canvas& c) {
             c.pen() = {2, Qt::blue};
             c.moveTo(0, 270);
             for (int x = 1; x <= wave::areaWidth; ++x)
                 c.lineTo(x, 270 + static_cast<int>(std::lround(300 * std::sin(x / 17.0))));
         }},
        {"lines not read before the next clear and lines after it",
         [&](Canvas& c) {
             // Nothing is read between these lines and the clear, so the red must not turn up
             // again under or after the blue line.
             zigzag(c, Qt::red);
             clear(c, ground);
             c.pen() = {2, Qt::blue};
             c.moveTo(0, 544);
             c.lineTo(992, 0);
         }},
    };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const Case& c : cases) {
            Canvas canvas(areaSize, ratio);
            // Lines followed by a clear to the ground put the canvas in the state under test. The
            // final clear then has the same colour as the clear before it, unless the case itself
            // clears to another.
            zigzag(canvas, Qt::red);
            clear(canvas, ground);
            (void)canvas.image();
            c.draw(canvas);
            (void)canvas.image();
            clear(canvas, ground);
            EXPECT_TRUE(paintedPixels(canvas.image()).empty()) << c.name << " at ratio " << ratio;
        }
    }
}
