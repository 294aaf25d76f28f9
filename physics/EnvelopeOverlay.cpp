#include "physics/EnvelopeOverlay.h"

#include "wave/Reflection.h"

#include "raster/Ground.h"
#include "widgets/NumberFormat.h"
#include "widgets/TextFont.h"
#include "wave/DrawingArea.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int legendGap = 7; // the legend ends this many columns before the edge or the end
constexpr int legendLeftmost = 4;
constexpr int legendTop = 4;

// The size of the window's own texts; the painter's scale enlarges it with
// the picture, as in the projector view.
constexpr int textSize = 13;
// Space between a text and the edge of its white backing.
constexpr int backingMargin = 2;

QFont markFont()
{
    QFont font = textFont(textSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The highest row of the upper curve under a text from left to right, its
// backing and the columns that reach into it included: a letter stands above
// it, so that its backing never covers the curve.
std::int32_t highestUpperRow(const EnvelopeOverlay::Shape& shape, double left, double right)
{
    const auto from = static_cast<std::int32_t>(std::floor(left)) - backingMargin - 1;
    const auto to = static_cast<std::int32_t>(std::ceil(right)) + backingMargin + 1;
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t x = std::max(from, 0); x <= std::min(to, wave::lastSample); ++x)
        highest = std::min(highest, shape.bands[static_cast<std::size_t>(x)].upper);
    return highest;
}

// A text on a white backing, so that no trace runs through it.
void drawBacked(QPainter& painter, QPointF topLeft, const QStaticText& text)
{
    const QRectF box(topLeft, text.size());
    painter.fillRect(box.adjusted(-backingMargin, -backingMargin, backingMargin, backingMargin), groundColour);
    painter.drawStaticText(topLeft, text);
}

// The device pixels of a box of the picture under the painter that hold the
// ground's colour, or nothing on a transparent picture; a painter that does
// not paint on an image keeps the whole box. In device coordinates, row by
// row in runs, as a region wants them.
QRegion groundIn(QPainter& painter, const QRect& deviceBox)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return deviceBox;
    const auto* picture = static_cast<const QImage*>(device);
    const QRect box = deviceBox & picture->rect();
    const QRgb ground = groundColour.rgb();
    // The window's and the projector's bitmaps are RGB32, an overlay image
    // premultiplied ARGB32: either is read as it is stored.
    const bool stored = picture->format() == QImage::Format_RGB32 ||
                        picture->format() == QImage::Format_ARGB32_Premultiplied;
    std::vector<QRect> runs;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture->constScanLine(y));
        int start = -1;
        for (int x = box.left(); x <= box.right() + 1; ++x) {
            const QRgb below = x > box.right() ? 0xff000000 : stored ? line[x] : picture->pixel(x, y);
            const bool free = x <= box.right() && (qAlpha(below) == 0 || below == ground);
            if (free && start < 0)
                start = x;
            if (!free && start >= 0) {
                runs.emplace_back(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

// A text that the traces run over: its pixels go only where the picture
// under it shows the ground, so that it hides no trace, no axis and no
// other mark.
void drawUnder(QPainter& painter, QPointF topLeft, const QStaticText& text)
{
    const QTransform logical = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QRect deviceBox = toDevice.mapRect(QRectF(topLeft, text.size())).toAlignedRect();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    painter.save();
    // The clip is set in device pixels, where the picture's pixels are.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(groundIn(painter, deviceBox));
    painter.setWorldTransform(logical);
    painter.drawStaticText(topLeft, text);
    painter.restore();
}

// One column of a curve: from the sample's row halfway to the rows of its
// neighbours, so that the columns join as a line does.
QRect column(std::int32_t x, const std::vector<std::int32_t>& rows)
{
    const std::int32_t row = rows[static_cast<std::size_t>(x)];
    std::int32_t top = row;
    std::int32_t bottom = row;
    for (const std::int32_t neighbour : {x - 1, x + 1}) {
        if (neighbour < 0 || neighbour > wave::lastSample)
            continue;
        const std::int32_t halfway = row + (rows[static_cast<std::size_t>(neighbour)] - row) / 2;
        top = std::min(top, halfway);
        bottom = std::max(bottom, halfway);
    }
    return {x, top, 1, bottom - top + 1};
}

template <typename Field>
std::vector<std::int32_t> curve(const std::vector<wave::EnvelopeRows>& bands, Field field)
{
    std::vector<std::int32_t> rows;
    rows.reserve(bands.size());
    for (const wave::EnvelopeRows& band : bands)
        rows.push_back(band.*field);
    return rows;
}

// Filled rectangles of the overlay's colour, in one call.
void fill(QPainter& painter, const QList<QRect>& rects)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(EnvelopeOverlay::colour);
    painter.drawRects(rects);
}

} // namespace

EnvelopeOverlay::EnvelopeOverlay(std::function<std::int32_t()> direction)
    : direction_(std::move(direction))
    , nodeLetter_(QCoreApplication::translate("EnvelopeOverlay", "U", "the letter of a node"))
    , antinodeLetter_(QCoreApplication::translate("EnvelopeOverlay", "K", "the letter of an antinode"))
{
    for (QStaticText* letter : {&nodeLetter_, &antinodeLetter_})
        letter->prepare(QTransform(), markFont());
}

EnvelopeOverlay::Shape EnvelopeOverlay::shape(const wave::WaveState& state, std::int32_t direction)
{
    Shape shape{Kind::Moment, {}, wave::standingWave(state, direction)};
    if (shape.standing)
        shape.kind = Kind::Standing;
    const std::int32_t edge = wave::reflects(state) ? std::min(state.endColumn, wave::areaWidth) : wave::areaWidth;
    shape.legendRight = edge - legendGap;
    shape.bands.reserve(wave::lastSample + 1);
    for (std::int32_t x = 0; x <= wave::lastSample; ++x)
        shape.bands.push_back(shape.standing ? wave::standingEnvelopeRows(state, x) : wave::envelopeRows(state, x));
    return shape;
}

void EnvelopeOverlay::paint(QPainter& painter, const wave::WaveState& state) const
{
    paintShape(painter, shape(state, direction_()));
}

void EnvelopeOverlay::paintShape(QPainter& painter, const Shape& shape) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    paintCurves(painter, shape);
    paintMarks(painter, shape);
    paintLegend(painter, shape);
    painter.restore();
}

void EnvelopeOverlay::paintCurves(QPainter& painter, const Shape& shape)
{
    const std::vector<std::int32_t> upper = curve(shape.bands, &wave::EnvelopeRows::upper);
    const std::vector<std::int32_t> lower = curve(shape.bands, &wave::EnvelopeRows::lower);
    QList<QRect> runs;
    runs.reserve(2 * wave::areaWidth);
    for (std::int32_t x = 0; x < wave::areaWidth; ++x) {
        if (upperDrawnAt(x))
            runs.push_back(column(x, upper));
        if (lowerDrawnAt(x))
            runs.push_back(column(x, lower));
    }
    fill(painter, runs);
}

// A tick above the band at each node and antinode, its letter above it:
// U for a node (uzel), K for an antinode (kmitna).
void EnvelopeOverlay::paintMarks(QPainter& painter, const Shape& shape) const
{
    if (!shape.standing)
        return;
    QList<QRect> ticks;
    for (const auto* columns : {&shape.standing->nodes, &shape.standing->antinodes})
        for (const std::int32_t x : *columns)
            ticks.push_back({x, shape.bands[static_cast<std::size_t>(x)].upper - tickFar, 1, tickFar - tickNear + 1});
    fill(painter, ticks);
    painter.setFont(markFont());
    painter.setPen(textColour);
    const auto letter = [&](const std::vector<std::int32_t>& columns, const QStaticText& text) {
        const QSizeF size = text.size();
        for (const std::int32_t x : columns) {
            const double left = x + 0.5 - size.width() / 2;
            const std::int32_t tickTop = shape.bands[static_cast<std::size_t>(x)].upper - tickFar;
            const std::int32_t clear = std::min(tickTop, highestUpperRow(shape, left, left + size.width()));
            drawBacked(painter, QPointF(left, clear - 1 - backingMargin - size.height()), text);
        }
    };
    letter(shape.standing->nodes, nodeLetter_);
    letter(shape.standing->antinodes, antinodeLetter_);
}

// The legend stands where wave 1's crests may run; they run over it. Its text
// is laid out again only when it changes.
void EnvelopeOverlay::paintLegend(QPainter& painter, const Shape& shape) const
{
    const QString text = shape.standing
        ? QCoreApplication::translate("EnvelopeOverlay", "Obálka stojatého vlnění: uzly U po %1 px (polovina vlnové délky), kmitny K")
              .arg(fixedNumber(shape.standing->nodeDistance, 2))
        : QCoreApplication::translate("EnvelopeOverlay", "Obálka výsledné vlny v tomto okamžiku");
    if (legend_.text() != text) {
        legend_.setText(text);
        legend_.prepare(QTransform(), markFont());
    }
    painter.setFont(markFont());
    painter.setPen(textColour);
    const double left = std::max<double>(legendLeftmost, shape.legendRight - legend_.size().width());
    drawUnder(painter, QPointF(left, legendTop), legend_);
}
