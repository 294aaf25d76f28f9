/*
 * Turns a stored snapshot into images, with or without a settings strip, or into polylines. The
 * drawing methods work on their own copy of the snapshot's state, so the same picture can be drawn
 * repeatedly and at several ratios. image() goes through draw(), and imageWithStrip() adds rows
 * under its result and paints the strip there; after() returns a moved copy instead of changing
 * the picture. The overlays are held as plain pointers and must outlive the picture and its
 * copies.
 */
#include "picture/FramePicture.h"

#include "raster/Ground.h"
#include "widgets/TextFont.h"
#include "frame/FrameOverlay.h"
#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "wave/Motion.h"
#include "wave/Traces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using wave::Trace;

namespace {

const QColor silver(192, 192, 192);
const QColor black(0, 0, 0);
const QSize areaSize(wave::areaWidth, wave::areaHeight);
constexpr int stripHeight = 20;
constexpr double lineHeight = 1.5; // of the font's pixel size
constexpr int smallestFont = 6;

// Rounds up, so that a fractional ratio does not cut off the last row or column: 20 logical rows
// at 1.33 are 26.6, so 27 device rows.
int deviceLength(int logical, qreal ratio)
{
    return static_cast<int>(std::ceil(logical * ratio));
}

// The trace routines in the order in which their last runs stack up.
std::vector<Trace> stackingOrder(const FrameSettings& settings)
{
    std::vector<Trace> stack;
    for (const Trace trace : Frame::routineOrder(settings)) {
        // A trace drawn again moves to the end, because its last run covers the others: the order
        // A, B, A becomes B, A.
        std::erase(stack, trace);
        stack.push_back(trace);
    }
    return stack;
}

QPolygonF traceRows(wave::WaveState& state, Trace trace)
{
    QPolygonF points;
    points.reserve(wave::lastSample + 1);
    // Only the x and row of each sample are collected; the first callback is left empty because
    // its value is not needed for a line.
    wave::computeTrace(
        state, trace, [](std::int32_t) {},
        [&points](std::int32_t x, std::int32_t row) { points << QPointF(x, row); });
    return points;
}

} // namespace

FramePicture::FramePicture(PictureSnapshot snapshot, TraceStyle style, std::vector<const FrameOverlay*> overlays)
    : snapshot_(std::move(snapshot))
    , style_(std::move(style))
    , overlays_(std::move(overlays))
{
}

void FramePicture::draw(Canvas& canvas, wave::DeflectionCache* deflections) const
{
    // The frame and the overlays share this copy. The overlays come after frame.draw(), so they
    // lie on top and see the state as the frame left it.
    wave::WaveState state = snapshot_.state;
    Frame frame(state, snapshot_.settings, canvas, style_.colours);
    frame.setTraceLines(style_.lines);
    frame.setDeflectionCache(deflections);
    frame.draw();
    for (const FrameOverlay* overlay : overlays_)
        if (overlay->isActive())
            canvas.paintOver([overlay, &state](QPainter& painter) { overlay->paint(painter, state); });
}

QImage FramePicture::image(qreal devicePixelRatio) const
{
    Canvas canvas(areaSize, devicePixelRatio);
    draw(canvas);
    return canvas.image();
}

QSize FramePicture::sizeWithStrip()
{
    return {areaSize.width(), areaSize.height() + stripHeight};
}

// The frame's pixels are copied as they are, so that the picture above the
// strip is the frame's to the last pixel at any ratio.
FramePicture FramePicture::after(std::int32_t ticks) const
{
    // The copy keeps the style, overlays and note, and only its state moves. The ticks are run one
    // by one, so the cost grows with their number; zero or fewer ticks give an unchanged copy.
    FramePicture moved = *this;
    for (std::int32_t i = 0; i < ticks; ++i)
        wave::tick(moved.snapshot_.state, snapshot_.directionItem);
    return moved;
}

QImage FramePicture::imageWithStrip(qreal devicePixelRatio) const
{
    const QImage frame = image(devicePixelRatio);
    QImage picture(frame.width(), frame.height() + deviceLength(stripHeight, devicePixelRatio), QImage::Format_RGB32);
    // A null image is the sign of failure that AnimationJob::nextFrame() checks for.
    if (frame.isNull() || picture.isNull())
        return {};
    picture.fill(groundColour);
    // Whole rows are copied as bytes, which requires the frame to have 32-bit pixels laid out as
    // in Format_RGB32.
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(picture.scanLine(y), frame.constScanLine(y), static_cast<std::size_t>(frame.bytesPerLine()));
    // The ratio is set before the painter is made, so that strip() can be given in logical pixels.
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    paintStrip(painter, strip(), {snapshot_.settingsLine()});
    return picture;
}

std::vector<FramePicture::VectorTrace> FramePicture::vectorTraces() const
{
    std::vector<VectorTrace> traces;
    wave::WaveState state = snapshot_.state;
    for (const Trace trace : stackingOrder(snapshot_.settings)) {
        const auto index = static_cast<std::size_t>(trace);
        // Hidden traces are listed too, with shown set to false, so a caller has to check it.
        VectorTrace line{traceRows(state, trace), style_.colours.of(trace), style_.lines[index],
                         snapshot_.settings.isShown(trace), 0};
        line.axis = wave::axisRow(state, trace);
        traces.push_back(std::move(line));
    }
    return traces;
}

QImage FramePicture::overlayImage(qreal devicePixelRatio) const
{
    if (!FrameOverlay::anyActive(overlays_))
        return {};
    QImage image(deviceLength(areaSize.width(), devicePixelRatio), deviceLength(areaSize.height(), devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    wave::WaveState state = snapshot_.state;
    for (const FrameOverlay* overlay : overlays_) {
        if (overlay->isActive()) {
            // Saving and restoring keeps one overlay's pen, font or transform from reaching the
            // next.
            painter.save();
            overlay->paint(painter, state);
            painter.restore();
        }
    }
    return image;
}

QRect FramePicture::area()
{
    return {QPoint(0, 0), areaSize};
}

QRect FramePicture::strip()
{
    return {0, areaSize.height(), areaSize.width(), stripHeight};
}

// The largest font up to the strip's height that fits the widest line; a line
// too long even for the smallest font is cut short with an ellipsis.
FramePicture::StripLayout FramePicture::stripLayout(const QRect& strip, const QStringList& lines,
                                                    QPaintDevice* device)
{
    const int margin = std::max(4, strip.height() / 8);
    const double width = strip.width() - 2 * margin;
    // Counting at least one line keeps the division below from dividing by zero when the list is
    // empty.
    const auto count = std::max<qsizetype>(lines.size(), 1);
    // The starting size comes from the height alone: a strip 20 high with one line gives 20 / 1.5,
    // so 13 pixels.
    int size = std::max(smallestFont, static_cast<int>(strip.height() / (count * lineHeight)));
    QFont font = textFont(size);
    const auto widest = [&lines](const QFontMetricsF& metrics) {
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    // The size shrinks until the widest line fits. The smallest size is accepted without
    // measuring, and elidedText() below then shortens what is still too long. Measuring against
    // the target device keeps the widths true to what is painted.
    for (; size > smallestFont; --size) {
        font.setPixelSize(size);
        if (widest(QFontMetricsF(font, device)) <= width)
            break;
    }
    font.setPixelSize(size);
    StripLayout layout{font, {}};
    const QFontMetricsF metrics(font, device);
    const double step = size * lineHeight;
    // The lines are centred as a block below the one-pixel rule. With height 20 and size 13 the
    // step is 19.5, so the box starts at 1 + (19 - 19.5) / 2 = 0.75 under the strip's top.
    double top = strip.top() + 1 + (strip.height() - 1 - step * static_cast<double>(count)) / 2;
    for (const QString& line : lines) {
        layout.lines.emplace_back(QRectF(strip.left() + margin, top, width, step),
                                  metrics.elidedText(line, Qt::ElideRight, width));
        top += step;
    }
    return layout;
}

void FramePicture::paintStrip(QPainter& painter, const QRect& strip, const QStringList& lines)
{
    // The ground is filled first because it would cover the rule and the text. The painter is left
    // with the strip's font and pen.
    painter.fillRect(strip, groundColour);
    painter.fillRect(QRect(strip.topLeft(), QSize(strip.width(), 1)), silver);
    const StripLayout layout = stripLayout(strip, lines, painter.device());
    painter.setFont(layout.font);
    painter.setPen(black);
    for (const auto& [box, text] : layout.lines)
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}
