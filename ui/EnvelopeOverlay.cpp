/*
 * Draws the envelope of the resulting wave over the drawing area: an upper and a lower curve,
 * marks at nodes and antinodes when the wave stands, and a legend. paint() gets the current
 * direction, shape() works out the rows for each column, and paintShape() draws from that one
 * result, so the three parts agree. The bands are indexed by column, which is how the marks find
 * the curve they sit above.
 */
#include "EnvelopeOverlay.h"

#include "DrawingArea.h"
#include "NumberFormat.h"
#include "TextFont.h"

#include <QFont>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <utility>

namespace {

constexpr int legendRight = wave::areaWidth - 5; // the legend ends 5 px before the right edge
constexpr int legendTop = 3;

QFont markFont()
{
    QFont font = textFont(11);
    // Keeps the letters in solid pixels, like the curves.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One column of a curve: from the sample's row halfway to the rows of its
// neighbours, so that the columns join as a line does.
QRect column(std::int32_t x, const std::vector<std::int32_t>& rows)
{
    const std::int32_t row = rows[static_cast<std::size_t>(x)];
    std::int32_t top = row;
    std::int32_t bottom = row;
    for (const std::int32_t neighbour : {x - 1, x + 1}) {
        // The first and the last column have one neighbour only.
        if (neighbour < 0 || neighbour > wave::lastSample)
            continue;
        // For row 10 beside row 15 this gives 12, and from the other side 13, as the division
        // rounds towards zero. The two columns thus meet without a gap.
        const std::int32_t halfway = row + (rows[static_cast<std::size_t>(neighbour)] - row) / 2;
        top = std::min(top, halfway);
        bottom = std::max(bottom, halfway);
    }
    // Both end rows belong to the column, hence the 1; a flat curve is one pixel high.
    return {x, top, 1, bottom - top + 1};
}

// The field is a pointer to a member, so the same code extracts the upper and the lower rows.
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
    // A pen would outline each rectangle and make the one-pixel columns wider.
    painter.setPen(Qt::NoPen);
    painter.setBrush(EnvelopeOverlay::colour);
    painter.drawRects(rects);
}

} // namespace

EnvelopeOverlay::EnvelopeOverlay(std::function<std::int32_t()> direction)
    : direction_(std::move(direction))
    , nodeLetter_(QStringLiteral("U"))
    , antinodeLetter_(QStringLiteral("K"))
{
    // Laid out with the font used for painting, so that drawing need not lay the letters out
    // again.
    for (QStaticText* letter : {&nodeLetter_, &antinodeLetter_})
        letter->prepare(QTransform(), markFont());
}

EnvelopeOverlay::Shape EnvelopeOverlay::shape(const wave::WaveState& state, std::int32_t direction)
{
    Shape shape{Kind::Moment, {}, wave::standingWave(state, direction)};
    // The same result picks the formula for the bands below, so the kind and the curves match.
    if (shape.standing)
        shape.kind = Kind::Standing;
    shape.bands.reserve(wave::lastSample + 1);
    for (std::int32_t x = 0; x <= wave::lastSample; ++x)
        shape.bands.push_back(shape.standing ? wave::standingEnvelopeRows(state, x) : wave::envelopeRows(state, x));
    return shape;
}

void EnvelopeOverlay::paint(QPainter& painter, const wave::WaveState& state) const
{
    // The direction is asked for at each paint, so a change shows at the next one.
    paintShape(painter, shape(state, direction_()));
}

void EnvelopeOverlay::paintShape(QPainter& painter, const Shape& shape) const
{
    // The pen, brush, font and hints set below are undone at the end, so the caller's painter
    // comes back as it was.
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
    // Room for the most there can be, two rectangles per column.
    runs.reserve(2 * wave::areaWidth);
    // Each column is looked up in the rows, so the area must not be wider than the number of
    // samples.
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
    // Rows count downwards, so subtracting goes up from the upper curve. The tick covers the rows
    // from tickFar to tickNear above it, both included.
    for (const auto* columns : {&shape.standing->nodes, &shape.standing->antinodes})
        for (const std::int32_t x : *columns)
            ticks.push_back({x, shape.bands[static_cast<std::size_t>(x)].upper - tickFar, 1, tickFar - tickNear + 1});
    fill(painter, ticks);
    painter.setFont(markFont());
    // fill() has left the painter without a pen, and text is drawn with the pen.
    painter.setPen(colour);
    const auto letter = [&](const std::vector<std::int32_t>& columns, const QStaticText& text) {
        const QSizeF size = text.size();
        for (const std::int32_t x : columns) {
            const std::int32_t top = shape.bands[static_cast<std::size_t>(x)].upper - tickFar - 1;
            // The half pixel is the middle of the column: a letter 8 wide at column 100 starts at
            // 96.5. Its bottom rests just above the tick.
            painter.drawStaticText(QPointF(x + 0.5 - size.width() / 2, top - size.height()), text);
        }
    };
    letter(shape.standing->nodes, nodeLetter_);
    letter(shape.standing->antinodes, antinodeLetter_);
}

// The legend's text is laid out again only when it changes.
void EnvelopeOverlay::paintLegend(QPainter& painter, const Shape& shape) const
{
    const QString text = shape.standing
        ? QStringLiteral("Obálka stojatého vlnění: uzly U po %1 px (polovina vlnové délky), kmitny K")
              .arg(fixedNumber(shape.standing->nodeDistance, 2))
        : QStringLiteral("Obálka výsledné vlny v tomto okamžiku");
    if (legend_.text() != text) {
        legend_.setText(text);
        legend_.prepare(QTransform(), markFont());
    }
    painter.setFont(markFont());
    painter.setPen(colour);
    // Placed by its own width, so a longer text grows to the left and the right edge stays put.
    painter.drawStaticText(QPointF(legendRight - legend_.size().width(), legendTop), legend_);
}
