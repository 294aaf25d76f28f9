// Traces drawn on the canvas at fractional and whole device pixel ratios: each
// is one 8-connected line that keeps to its width along the whole polyline.
#include "Canvas.h"
#include "DashedLine.h"
#include "Parameters.h"
#include "Traces.h"
#include "WaveState.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using wave::Trace;

const QSize areaSize(993, 545);
const QRgb white = 0xffffffff;
constexpr int penWidth = 2;

struct Settings {
    const char* name;
    int amplitude1, wavelength1, phase1;
    int amplitude2, wavelength2, phase2;
    std::int32_t shift1, shift2;
    int mergeMode;
};

// All three traces stay inside the area in each of these, so that each is one
// piece on the bitmap.
const Settings settings[] = {
    {"start picture", 60, 100, 0, 60, 100, 0, 0, 0, 0},
    {"steepest", 100, 1, 0, 100, 1, 0, 2'000'000'000, -2'000'000'000, 2},
    {"mixed", 37, 23, 20, 81, 700, 5, 12345, -777, 2},
    {"long and short", 100, 1500, 0, 3, 40, 100, 99, 3, 2},
    {"flat", 1, 300, 0, 0, 1, 0, 0, 0, 0},
};

struct Polyline {
    std::int32_t start = 0;
    std::vector<std::int32_t> rows; // samples x = 0 ... 993
};

Polyline tracePolyline(const Settings& s, Trace trace)
{
    wave::WaveState state{};
    wave::params1(state, s.amplitude1, s.wavelength1, s.phase1);
    wave::params2(state, s.amplitude2, s.wavelength2, s.phase2);
    wave::merge(state, s.mergeMode);
    state.shift1 = s.shift1;
    state.shift2 = s.shift2;
    Polyline line;
    wave::computeTrace(
        state, trace, [&line](std::int32_t row) { line.start = row; },
        [&line](std::int32_t, std::int32_t row) { line.rows.push_back(row); });
    return line;
}

QImage drawn(const Polyline& line, qreal ratio)
{
    Canvas canvas(areaSize, ratio);
    canvas.pen() = {penWidth, QColor(0, 0, 255)};
    canvas.moveTo(0, line.start);
    for (std::size_t x = 0; x < line.rows.size(); ++x)
        canvas.lineTo(static_cast<int>(x), line.rows[x]);
    return canvas.image();
}

struct Device {
    QImage image;
    qreal ratio;
    double halfWidth; // of the pen, in device pixels, as whole pixels make it

    bool painted(int x, int y) const
    {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != white;
    }
};

// The ideal line runs through the middle of the pen's tip, the square of
// 2 × 2 logical pixels whose top-left pixel is the sample, scaled to device pixels.
QPointF idealVertex(int x, std::int32_t row, qreal ratio)
{
    return {(x + penWidth / 2.0) * ratio, (row + penWidth / 2.0) * ratio};
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The distance from the centre of device pixel (x, y) to the ideal polyline;
// only the segments whose columns come near are looked at.
double distanceToPolyline(const Polyline& line, const Device& device, int x, int y)
{
    const QPointF centre(x + 0.5, y + 0.5);
    const double reach = device.halfWidth + 2;
    const int first = std::max(0, static_cast<int>(std::floor((x - reach) / device.ratio)) - 2);
    const int last = std::min(static_cast<int>(line.rows.size()) - 1,
                              static_cast<int>(std::ceil((x + reach) / device.ratio)) + 1);
    double nearest = INFINITY;
    for (int i = std::max(first, 1); i <= last; ++i) {
        const QPointF a = idealVertex(i - 1, line.rows[static_cast<std::size_t>(i - 1)], device.ratio);
        const QPointF b = idealVertex(i, line.rows[static_cast<std::size_t>(i)], device.ratio);
        nearest = std::min(nearest, distanceToSegment(centre, a, b));
    }
    return nearest;
}

// Painted pixels that cannot be reached from the first painted one through
// the eight neighbours of each pixel.
long detachedPixels(const Device& device)
{
    const QImage& image = device.image;
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()), 0);
    const auto index = [&image](int x, int y) { return static_cast<std::size_t>(y) * image.width() + x; };
    long total = 0;
    std::vector<QPoint> open;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (device.painted(x, y)) {
                ++total;
                if (open.empty() && total == 1) {
                    open.emplace_back(x, y);
                    seen[index(x, y)] = 1;
                }
            }
    long reached = 0;
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x() + dx;
                const int y = p.y() + dy;
                if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || seen[index(x, y)]
                    || !device.painted(x, y))
                    continue;
                seen[index(x, y)] = 1;
                open.emplace_back(x, y);
            }
    }
    return total - reached;
}

struct WidthCheck {
    long outside = 0;     // painted, yet farther from the ideal line than half the pen
    long holes = 0;       // well inside the pen, yet not painted
    std::string example;
};

// The rows of each device column that the ideal line comes within `reach`
// of: where a hole may be, and beyond which nothing may be painted.
std::vector<std::pair<double, double>> columnReach(const Polyline& line, const Device& device, double reach)
{
    std::vector<std::pair<double, double>> rows(static_cast<std::size_t>(device.image.width()),
                                                {INFINITY, -INFINITY});
    for (std::size_t i = 1; i < line.rows.size(); ++i) {
        const QPointF a = idealVertex(static_cast<int>(i - 1), line.rows[i - 1], device.ratio);
        const QPointF b = idealVertex(static_cast<int>(i), line.rows[i], device.ratio);
        const int from = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - reach)));
        const int to = std::min(device.image.width() - 1, static_cast<int>(std::ceil(std::max(a.x(), b.x()) + reach)));
        for (int x = from; x <= to; ++x) {
            auto& [top, bottom] = rows[static_cast<std::size_t>(x)];
            top = std::min({top, a.y() - reach, b.y() - reach});
            bottom = std::max({bottom, a.y() + reach, b.y() + reach});
        }
    }
    return rows;
}

// Half a device pixel is allowed for the rounding of the samples to the device
// grid; holes are looked for a pixel further in, away from both ends.
WidthCheck checkWidth(const Polyline& line, const Device& device)
{
    const double tolerance = 0.5;
    const double inner = device.halfWidth - 1;
    const double endMargin = (penWidth + 1) * device.ratio;
    const double lastColumn = idealVertex(static_cast<int>(line.rows.size()) - 1, 0, device.ratio).x() - endMargin;
    const auto reach = columnReach(line, device, device.halfWidth + 1);
    WidthCheck check;
    const auto note = [&check](const char* what, int x, int y, double distance) {
        if (check.example.empty())
            check.example = std::string(what) + " at " + std::to_string(x) + ", " + std::to_string(y) + ", "
                            + std::to_string(distance) + " from the line";
    };
    for (int x = 0; x < device.image.width(); ++x) {
        const auto [top, bottom] = reach[static_cast<std::size_t>(x)];
        const bool inside = x >= endMargin && x <= lastColumn;
        for (int y = 0; y < device.image.height(); ++y) {
            const bool near = y + 0.5 >= top && y + 0.5 <= bottom;
            const bool painted = device.painted(x, y);
            if (painted && !near) {
                ++check.outside;
                note("painted", x, y, INFINITY);
                continue;
            }
            if (!near || (!painted && !inside))
                continue;
            const double distance = distanceToPolyline(line, device, x, y);
            if (painted && distance > device.halfWidth + tolerance) {
                ++check.outside;
                note("painted", x, y, distance);
            }
            if (!painted && distance < inner) {
                ++check.holes;
                note("hole", x, y, distance);
            }
        }
    }
    return check;
}

class TraceAtRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(TraceAtRatio, IsOneLineOfThePensWidth)
{
    const qreal ratio = GetParam();
    const double halfWidth = std::max(1L, std::lround(penWidth * ratio)) / 2.0;
    for (const Settings& s : settings) {
        for (const Trace trace : {Trace::One, Trace::Two, Trace::Result}) {
            const Polyline line = tracePolyline(s, trace);
            const Device device{drawn(line, ratio), ratio, halfWidth};
            const std::string what = std::string(s.name) + ", trace " + std::to_string(static_cast<int>(trace));
            EXPECT_EQ(detachedPixels(device), 0) << what;
            const WidthCheck check = checkWidth(line, device);
            EXPECT_EQ(check.outside, 0) << what << ": " << check.example;
            EXPECT_EQ(check.holes, 0) << what << ": " << check.example;
        }
    }
}

// Where the edges of a flat line fall on pixel centres, one side takes them
// and the other leaves them, so that it is as many pixels thick as the pen.
TEST_P(TraceAtRatio, AFlatLineIsAsThickAsThePenWhereverItLies)
{
    const qreal ratio = GetParam();
    const int thickness = static_cast<int>(std::max(1L, std::lround(penWidth * ratio)));
    for (int at = 100; at < 108; ++at) {
        for (const bool horizontal : {false, true}) {
            Canvas canvas(areaSize, ratio);
            canvas.pen().width = penWidth;
            canvas.moveTo(horizontal ? 10 : at, horizontal ? at : 10);
            canvas.lineTo(horizontal ? 400 : at, horizontal ? at : 400);
            const QImage& image = canvas.image();
            const int middle = static_cast<int>(200 * ratio);
            int painted = 0;
            for (int i = 0; i < (horizontal ? image.height() : image.width()); ++i) {
                const int x = horizontal ? middle : i;
                const int y = horizontal ? i : middle;
                painted += image.pixel(x, y) != white ? 1 : 0;
            }
            EXPECT_EQ(painted, thickness) << (horizontal ? "row " : "column ") << at;
        }
    }
}

// The last is the projector view's on a screen of 1920 x 1080: the points of a
// trace lie anywhere within their pixels.
INSTANTIATE_TEST_SUITE_P(Ratios, TraceAtRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0, 1771.0 / 993));

} // namespace

// A dashed path through one steep line: the line is cut where the pattern's
// dashes end, so the dashes keep the pattern's length along it.
TEST(DashedPath, CutsASteepLineIntoWholeDashes)
{
    Canvas canvas(QSize(40, 130));
    canvas.pen().width = 1;
    const std::vector<int> pattern{14, 6};
    DashedLine line(canvas, pattern);
    line.moveTo(10, 0);
    line.lineTo(11, 100);
    std::vector<int> dashes;
    int run = 0;
    for (int y = 0; y <= 101; ++y) {
        const bool inked = canvas.image().pixel(10, y) != white || canvas.image().pixel(11, y) != white;
        if (inked)
            ++run;
        else if (run > 0) {
            dashes.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(dashes.size(), 5u);
    for (const int length : dashes) {
        EXPECT_GE(length, 13);
        EXPECT_LE(length, 15);
    }
}
