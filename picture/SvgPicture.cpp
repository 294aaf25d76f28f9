/*
 * Writes a picture as one self-contained SVG document: title, description, optional note, the
 * drawing area, then the strip of text. One user unit is one logical pixel of the picture, so the
 * coordinates that FramePicture gives go in unchanged. The elements are written in painting order
 * through a single stream writer, so each helper must close what it opens. A failure to encode the
 * overlays or to write gives an empty array instead of half a document.
 */
#include "picture/SvgPicture.h"

#include "picture/FramePicture.h"
#include "picture/PictureFile.h"
#include "raster/Ground.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QXmlStreamWriter>

namespace {

const QString areaClip = QStringLiteral("plocha");
// The overlays are drawn at twice the area's pixels, so they stay sharp when
// the drawing is enlarged.
constexpr qreal overlayRatio = 2;

// Ten significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. QString::number() uses
// a decimal point whatever the locale; a comma would be read as a separator in SVG.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

void rect(QXmlStreamWriter& xml, const QRectF& box, const QColor& colour)
{
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("x"), number(box.x()));
    xml.writeAttribute(QStringLiteral("y"), number(box.y()));
    xml.writeAttribute(QStringLiteral("width"), number(box.width()));
    xml.writeAttribute(QStringLiteral("height"), number(box.height()));
    xml.writeAttribute(QStringLiteral("fill"), colour.name());
}

QString points(const QPolygonF& rows)
{
    QString text;
    text.reserve(rows.size() * 9);
    for (const QPointF& point : rows) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += number(point.x()) + QLatin1Char(',') + number(point.y());
    }
    return text;
}

void polyline(QXmlStreamWriter& xml, const FramePicture::VectorTrace& trace)
{
    xml.writeEmptyElement(QStringLiteral("polyline"));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), trace.colour.name());
    xml.writeAttribute(QStringLiteral("stroke-width"), number(trace.line.width));
    xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
    // An empty list means a solid line. SVG counts dashes in user units, not in line widths as
    // QPen does; lengths 6 and 3 become "6 3".
    if (!trace.line.dashes.empty()) {
        QStringList lengths;
        for (const int length : trace.line.dashes)
            lengths << number(length);
        xml.writeAttribute(QStringLiteral("stroke-dasharray"), lengths.join(QLatin1Char(' ')));
    }
    xml.writeAttribute(QStringLiteral("points"), points(trace.rows));
}

// The overlays as a PNG inside the document.
bool overlays(QXmlStreamWriter& xml, const FramePicture& picture)
{
    // A null image means there is nothing to embed, which counts as success; false is kept for a
    // PNG that could not be encoded.
    const QImage image = picture.overlayImage(overlayRatio);
    if (image.isNull())
        return true;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "png"))
        return false;
    const QRect area = FramePicture::area();
    xml.writeEmptyElement(QStringLiteral("image"));
    xml.writeAttribute(QStringLiteral("x"), number(area.x()));
    xml.writeAttribute(QStringLiteral("y"), number(area.y()));
    // The area's size, not the image's, so the doubled pixels are shrunk back, two to a unit.
    xml.writeAttribute(QStringLiteral("width"), number(area.width()));
    xml.writeAttribute(QStringLiteral("height"), number(area.height()));
    // The prefix is written as plain text, so document() must have declared the xlink namespace on
    // the root element.
    xml.writeAttribute(QStringLiteral("xlink:href"),
                       QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.data().toBase64()));
    return true;
}

// The ground, then the traces and the overlays, cut off at the area's edges.
bool writeArea(QXmlStreamWriter& xml, const FramePicture& picture)
{
    const QRect area = FramePicture::area();
    xml.writeStartElement(QStringLiteral("defs"));
    xml.writeStartElement(QStringLiteral("clipPath"));
    xml.writeAttribute(QStringLiteral("id"), areaClip);
    // Only the shape of this rectangle clips; its colour has no effect.
    rect(xml, area, groundColour);
    xml.writeEndElement();
    xml.writeEndElement();
    rect(xml, area, groundColour);
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(areaClip));
    for (const FramePicture::VectorTrace& trace : picture.vectorTraces()) {
        // A hidden trace still gets its axis. Each axis is painted over its own trace, and the
        // next trace over both.
        if (trace.shown)
            polyline(xml, trace);
        // The axis fills its row, as in the picture's pixels.
        rect(xml, QRectF(area.left(), trace.axis, area.width(), 1), Qt::black);
    }
    // Last in the group, so the overlays lie on top of the traces under the same clip. The result
    // is returned only after the group is closed.
    const bool written = overlays(xml, picture);
    xml.writeEndElement();
    return written;
}

// The strip as the picture's pixels show it: the silver rule and the lines
// placed in the same font, each on its box's baseline.
void writeStrip(QXmlStreamWriter& xml, const FramePicture& picture)
{
    const QRect strip = FramePicture::strip();
    rect(xml, strip, groundColour);
    rect(xml, QRect(strip.topLeft(), QSize(strip.width(), 1)), QColor(192, 192, 192));
    // Nothing is drawn on this image; it gives the layout and the metrics the same resolution to
    // measure with, whatever the screen.
    QImage device(1, 1, QImage::Format_RGB32);
    const FramePicture::StripLayout layout =
        FramePicture::stripLayout(strip, {picture.snapshot().settingsLine()}, &device);
    const QFontMetricsF metrics(layout.font, &device);
    for (const auto& [box, text] : layout.lines) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("x"), number(box.left()));
        // SVG places text by its baseline, which lies below the box's centre by half of ascent
        // less descent. With centre 20, ascent 12 and descent 4 it is 24, and the text spans 12 to
        // 28, evenly about 20.
        xml.writeAttribute(QStringLiteral("y"), number(box.center().y() + (metrics.ascent() - metrics.descent()) / 2));
        xml.writeAttribute(QStringLiteral("font-family"), layout.font.family());
        xml.writeAttribute(QStringLiteral("font-size"), number(layout.font.pixelSize()));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
        xml.writeCharacters(text);
        xml.writeEndElement();
    }
}

} // namespace

QByteArray SvgPicture::document(const FramePicture& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    const QSize size = FramePicture::sizeWithStrip();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), number(size.height()));
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    xml.writeTextElement(QStringLiteral("title"), PictureFile::title());
    xml.writeTextElement(QStringLiteral("desc"), picture.snapshot().settingsLine() + QStringLiteral(" (")
                                                     + PictureFile::software() + QLatin1Char(')'));
    // A note without a key is left out, its text included.
    if (const FramePicture::Note& note = picture.note(); !note.key.isEmpty()) {
        xml.writeStartElement(QStringLiteral("metadata"));
        xml.writeAttribute(QStringLiteral("id"), note.key);
        xml.writeCharacters(note.text);
        xml.writeEndElement();
    }
    if (!writeArea(xml, picture))
        return {};
    writeStrip(xml, picture);
    xml.writeEndDocument();
    // The writer remembers a failed write, so one check at the end covers all the elements.
    if (xml.hasError())
        return {};
    return buffer.data();
}
