#pragma once

#include "frame/TraceColours.h"
#include "physics/EnvelopeOverlay.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeLine.h"
#include "physics/ScenarioMenu.h"
#include "tests/support/WindowTest.h"
#include "wave/Envelope.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace physics_test {

const QRgb red = standardColours.result.rgb() & 0xffffff;
constexpr QRgb grey = 0x808080;
constexpr int penWidth = 2; // a trace's pen covers its row and the one below

// The rows of the pixels of one colour, column by column, read in one pass
// over the rows from..to - 1 of a picture.
class ColumnSpans {
public:
    struct Span {
        int top = INT_MAX;
        int bottom = INT_MIN;
        bool empty() const { return top > bottom; }
    };

    ColumnSpans(const QImage& picture, QRgb colour, int from = 0, int to = INT_MAX)
        : spans_(static_cast<std::size_t>(picture.width()))
    {
        from = std::max(from, 0);
        to = std::min(to, picture.height());
        const int width = picture.width();
        for (int y = from; y < to; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            // Blocks of eight pixels are checked at once; the colour is rare.
            for (int block = 0; block < width; block += 8) {
                const int end = std::min(block + 8, width);
                bool found = false;
                for (int x = block; x < end; ++x)
                    found |= (line[x] & 0xffffff) == colour;
                if (found)
                    for (int x = block; x < end; ++x)
                        if ((line[x] & 0xffffff) == colour)
                            add(x, y);
            }
        }
    }

    const Span& operator[](int x) const { return spans_[static_cast<std::size_t>(x)]; }

private:
    void add(int x, int y)
    {
        Span& span = spans_[static_cast<std::size_t>(x)];
        span.top = std::min(span.top, y);
        span.bottom = std::max(span.bottom, y);
    }

    std::vector<Span> spans_;
};

// The frame begins a trace's line to the next sample at the sample's row:
// that pixel has the trace's colour, unless an axis or an overlay covers it,
// and so has one of the pen's other pixels, below or to the right.
inline bool beginsLineAt(const QImage& picture, int x, int row, QRgb colour)
{
    const auto at = [&](int px, int py) {
        return px < picture.width() && py >= 0 && py < picture.height() ? picture.pixel(px, py) & 0xffffff : 0xffffffu;
    };
    const auto covered = [&](int px, int py) {
        const QRgb c = at(px, py);
        return c == 0x000000 || c == grey || c == (ProbeLine::colour.rgb() & 0xffffff);
    };
    const auto shown = [&](int px, int py) { return at(px, py) == colour || covered(px, py); };
    return shown(x, row) && (shown(x, row + 1) || shown(x + 1, row))
        && (at(x, row) == colour || at(x, row + 1) == colour || at(x + 1, row) == colour || covered(x + 1, row));
}

// The band of the samples whose lines reach column x: a line from one sample
// to the next lies between their rows, and the frame's pen, two pixels wide
// either way, spreads the line from sample x - 2 into column x.
inline wave::EnvelopeRows bandReaching(const std::vector<wave::EnvelopeRows>& bands, int x)
{
    wave::EnvelopeRows hull{INT_MAX, INT_MIN};
    for (int sample = std::max(x - 2, 0); sample <= x + 1; ++sample) {
        hull.upper = std::min(hull.upper, bands[static_cast<std::size_t>(sample)].upper);
        hull.lower = std::max(hull.lower, bands[static_cast<std::size_t>(sample)].lower);
    }
    return hull;
}

// The resulting trace's pixels lie within the envelope, give or take a row,
// in every column; touching counts the columns where they reach its edge.
inline ::testing::AssertionResult traceWithinEnvelope(const ColumnSpans& trace,
                                                      const std::vector<wave::EnvelopeRows>& bands,
                                                      int* touching = nullptr)
{
    for (int x = 0; x < static_cast<int>(bands.size()) - 1; ++x) {
        const ColumnSpans::Span& pixels = trace[x];
        if (pixels.empty())
            continue;
        const wave::EnvelopeRows band = bandReaching(bands, x);
        if (pixels.top < band.upper - 1 || pixels.bottom - (penWidth - 1) > band.lower + 1)
            return ::testing::AssertionFailure() << "column " << x << ": trace rows " << pixels.top << " ... "
                                                 << pixels.bottom << ", envelope " << band.upper << " ... "
                                                 << band.lower;
        if (touching) {
            const wave::EnvelopeRows& own = bands[static_cast<std::size_t>(x)];
            *touching += pixels.top <= own.upper || pixels.bottom - (penWidth - 1) >= own.lower;
        }
    }
    return ::testing::AssertionSuccess();
}

// Each curve of the envelope shows at its rows in the columns of its dashes.
inline ::testing::AssertionResult envelopeDrawn(const QImage& picture, const std::vector<wave::EnvelopeRows>& bands)
{
    const auto drawn = [&](int x, int row) { return row < 0 || row >= picture.height() || (picture.pixel(x, row) & 0xffffff) == grey; };
    for (int x = 0; x < picture.width(); ++x) {
        const wave::EnvelopeRows& band = bands[static_cast<std::size_t>(x)];
        if (EnvelopeOverlay::upperDrawnAt(x) && !drawn(x, band.upper))
            return ::testing::AssertionFailure() << "upper curve missing at column " << x << " row " << band.upper;
        if (EnvelopeOverlay::lowerDrawnAt(x) && !drawn(x, band.lower))
            return ::testing::AssertionFailure() << "lower curve missing at column " << x << " row " << band.lower;
    }
    return ::testing::AssertionSuccess();
}

// The columns where a tick of the envelope stands above its band: the
// marked nodes and antinodes.
inline std::vector<std::int32_t> markedColumns(const QImage& picture, const EnvelopeOverlay::Shape& shape)
{
    std::vector<std::int32_t> marked;
    for (int x = 0; x < picture.width(); ++x) {
        const int top = shape.bands[static_cast<std::size_t>(x)].upper;
        bool tick = top - EnvelopeOverlay::tickFar >= 0;
        for (int row = top - EnvelopeOverlay::tickFar; tick && row <= top - EnvelopeOverlay::tickNear; ++row)
            tick = (picture.pixel(x, row) & 0xffffff) == grey;
        if (tick)
            marked.push_back(x);
    }
    return marked;
}

// The nodes and antinodes that the overlay marks, left to right.
inline std::vector<std::int32_t> marks(const EnvelopeOverlay::Shape& shape)
{
    std::vector<std::int32_t> all;
    if (shape.standing) {
        all = shape.standing->nodes;
        all.insert(all.end(), shape.standing->antinodes.begin(), shape.standing->antinodes.end());
        std::sort(all.begin(), all.end());
    }
    return all;
}

} // namespace physics_test

// The window with the physics tools, as the program makes it.
class PhysicsTest : public WindowTest {
protected:
    PhysicsTest()
        : tools(&install<PhysicsTools>())
    {
    }

    QAction* scenarioItem(const QString& name) const
    {
        for (QAction* item : tools->scenarioMenu()->actions())
            if (item->text() == name)
                return item;
        ADD_FAILURE() << "no set-up " << name.toStdString();
        return nullptr;
    }

    std::int32_t direction() const { return window->setup().direction(); }

    PhysicsTools* tools; // a child of the window
};
