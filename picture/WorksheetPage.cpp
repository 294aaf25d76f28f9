/*
 * Lays out one A4 page from top to bottom and turns it into PDF bytes in memory. pdf() sets up the
 * writer and hands its painter to paint(), which carries a running y down the page: the picture,
 * text and probe blocks each take their top and return their bottom, and paint() adds the gap
 * between them. The answer lines come last and fill the height that is left. A probe shows only if
 * it was set before painting.
 */
#include "picture/WorksheetPage.h"

#include "raster/Ground.h"
#include "widgets/TextFont.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr qreal pageWidth = 595.0; // A4 in points
constexpr qreal pageHeight = 842.0;
constexpr qreal margin = 42.0;     // about 15 mm
constexpr qreal contentWidth = pageWidth - 2 * margin;
constexpr qreal gap = 12.0;
constexpr qreal answerSpacing = 24.0;
// Dark enough to print on a grey laser printer, light beside the text.
const QColor ruleColour(96, 96, 96);

QFont pointFont(qreal points, bool bold = false)
{
    QFont font = textFont(12);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

WorksheetPage::WorksheetPage(const FramePicture& picture, QString title)
    : picture_(picture)
    , title_(title.isEmpty() ? defaultTitle() : std::move(title))
{
}

QString WorksheetPage::defaultTitle() { return QCoreApplication::translate("WorksheetPage", "Skládání vln – pracovní list"); }

std::optional<QByteArray> WorksheetPage::pdf() const
{
    // The buffer stands outside the block so that it outlives the writer, which only points to it,
    // and is read after the writer is gone.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title_);
        writer.setCreator(QStringLiteral("Korvalis"));
        // Zero page margins put the painter's origin at the sheet's corner; paint() keeps its own
        // margin.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // One unit a point, so the fonts' point sizes are the page's.
        writer.setResolution(72);
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        paint(painter);
        // Ending the painter completes the document, so a failure here discards the bytes written
        // so far.
        if (!painter.end())
            return std::nullopt;
    }
    if (buffer.data().isEmpty())
        return std::nullopt;
    return buffer.data();
}

void WorksheetPage::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    qreal y = margin;
    painter.setPen(Qt::black);
    painter.setFont(pointFont(16, true));
    const QRectF titleBox(margin, y, contentWidth, 24);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title_);
    y += 28;
    painter.setFont(pointFont(10));
    painter.drawText(QRectF(margin, y, contentWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("WorksheetPage", "Jméno: ______________________   Třída: ________   Datum: ____________"));
    y += 16 + gap;
    // The picture's top is at 42 + 28 + 16 + 12 = 98 points.
    y = paintPicture(painter, y) + gap;
    y = paintTexts(painter, y, QCoreApplication::translate("WorksheetPage", "Nastavení"), picture_.snapshot().settingsParts()) + gap;
    if (probe_)
        y = paintProbe(painter, y) + gap;
    paintAnswerLines(painter, y);
}

// The area scaled to the page's width: the ground, the traces as polylines
// and the axes, cut off at the area's edges, under a thin frame.
qreal WorksheetPage::paintPicture(QPainter& painter, qreal top) const
{
    const QRect area = FramePicture::area();
    const qreal scale = contentWidth / area.width();
    const QRectF box(margin, top, contentWidth, area.height() * scale);
    painter.save();
    painter.fillRect(box, groundColour);
    painter.setClipRect(box);
    // The painter applies these to a point in reverse order: the area's corner goes to the origin,
    // is scaled, then lands on the box's corner.
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    for (const FramePicture::VectorTrace& trace : picture_.vectorTraces()) {
        if (trace.shown) {
            QPen pen(trace.colour, trace.line.width);
            pen.setJoinStyle(Qt::RoundJoin);
            // Qt's default square caps would lengthen each dash by the pen's width: at width 4, a
            // gap of 8 would shrink to 4.
            pen.setCapStyle(Qt::FlatCap);
            if (!trace.line.dashes.empty()) {
                QList<qreal> pattern;
                // QPen counts dashes in pen widths, so lengths 16 and 8 at width 4 become 4 and 2.
                for (const int length : trace.line.dashes)
                    pattern << static_cast<qreal>(length) / trace.line.width;
                pen.setDashPattern(pattern);
            }
            painter.setPen(pen);
            painter.drawPolyline(trace.rows);
        }
        // The axis is drawn for a hidden trace too.
        painter.fillRect(QRectF(area.left(), trace.axis, area.width(), 1), Qt::black);
    }
    // Drawn while the scaling and clip still hold, so the image is fitted to the area whatever its
    // pixel size.
    const QImage overlays = picture_.overlayImage(2);
    if (!overlays.isNull())
        painter.drawImage(QRectF(area), overlays);
    // Back to points and unclipped: the frame's pen is centred on the box's edge, and the clip
    // would cut off its outer half.
    painter.restore();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    return box.bottom();
}

qreal WorksheetPage::paintTexts(QPainter& painter, qreal top, const QString& heading, const QStringList& lines) const
{
    painter.setPen(Qt::black);
    painter.setFont(pointFont(11, true));
    painter.drawText(QRectF(margin, top, contentWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, heading);
    qreal y = top + 18;
    painter.setFont(pointFont(9.5));
    for (const QString& line : lines) {
        // The room is a whole page high, so that only the width makes a line wrap; y then moves on
        // by the height really used.
        const QRectF room(margin, y, contentWidth, pageHeight);
        const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, line);
        painter.drawText(room, Qt::TextWordWrap, line);
        y += used.height() + 2;
    }
    return y;
}

// Needs probe_ to be set, which paint() checks first. A null plot leaves just the heading and
// figures.
qreal WorksheetPage::paintProbe(QPainter& painter, qreal top) const
{
    qreal y = paintTexts(painter, top, probe_->heading, probe_->figures);
    if (!probe_->plot.isNull()) {
        // Fits the plot into 511 x 110 points: one of 800 x 200 pixels becomes 440 x 110, limited
        // by the height.
        const QSizeF size = QSizeF(probe_->plot.size()).scaled(contentWidth, 110, Qt::KeepAspectRatio);
        const QRectF box(margin, y + 4, size.width(), size.height());
        painter.drawImage(box, probe_->plot);
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        y = box.bottom();
    }
    return y;
}

// Ruled lines for the answers, from under the heading to the page's foot.
void WorksheetPage::paintAnswerLines(QPainter& painter, qreal top) const
{
    painter.setPen(Qt::black);
    painter.setFont(pointFont(11, true));
    painter.drawText(QRectF(margin, top, contentWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("WorksheetPage", "Co pozorujete? Odpovědi:"));
    painter.setPen(QPen(ruleColour, 0.6));
    // With top at 600 the rules run from 640 to 784, seven in all, as the next would pass 800;
    // with top beyond 760 there are none.
    for (qreal y = top + 16 + answerSpacing; y <= pageHeight - margin; y += answerSpacing)
        painter.drawLine(QPointF(margin, y), QPointF(pageWidth - margin, y));
}
