/*
 * Plots three traces over time into a cached bitmap. New data, a new line width or a resize only
 * drop the bitmap; picture() draws it again when next asked, by the paint event or by a caller.
 * draw() works from back to front: ground, second lines, then for each shown trace its baseline
 * and the trace itself. Ticks and rows become pixels only in place().
 */
#include "physics/ProbePlot.h"

#include "raster/Ground.h"
#include "wave/DrawingArea.h"
#include "wave/Timing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor secondLine(224, 224, 224);
const QColor axisColour(0, 0, 0);

} // namespace

ProbePlot::ProbePlot(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Small enough that the probe window's texts keep their room on a small
    // or much scaled screen.
    setMinimumSize(200, 60);
    setAccessibleName(tr("Časový průběh výchylek v místě sondy"));
}

QString ProbePlot::timeCaption()
{
    return tr("Posledních 5 s, nejnovější vpravo; svislé čáry po 1 s");
}

// At this width place() gives each tick a pixel column of its own, x = tick; the height halves the
// area's rows.
QSize ProbePlot::sizeHint() const { return {wave::probeTicks, wave::areaHeight / 2}; }

void ProbePlot::setData(const Data& data)
{
    if (data == data_)
        return;
    data_ = data;
    canvas_.reset();
    update();
}

void ProbePlot::setLineWidth(int width)
{
    if (width == lineWidth_)
        return;
    lineWidth_ = std::max(1, width);
    canvas_.reset();
    update();
}

void ProbePlot::resizeEvent(QResizeEvent*) { canvas_.reset(); }

const QImage& ProbePlot::picture()
{
    if (!canvas_) {
        canvas_.emplace(size(), devicePixelRatioF());
        draw(*canvas_);
    }
    return canvas_->image();
}

void ProbePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
}

// The newest tick falls on width() - 1, so at x = 199 in a plot 200 wide. A row halfway down the
// area lands at y = 30 in a plot 60 high.
QPoint ProbePlot::place(int tick, std::int32_t row) const
{
    const double x = tick * (width() - 1.0) / (wave::probeTicks - 1);
    const double y = row * static_cast<double>(height()) / wave::areaHeight;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void ProbePlot::draw(Canvas& canvas) const
{
    canvas.setBrushColor(groundColour);
    canvas.fillRect(rect());
    const int thin = std::max(1, lineWidth_ / 2);
    canvas.pen() = {thin, secondLine};
    // Counted back from the newest tick, so that one line stands at the right edge and the others
    // whole seconds before it.
    for (int tick = wave::probeTicks - 1; tick >= 0; tick -= static_cast<int>(wave::ticksPerSecond)) {
        canvas.moveTo(place(tick, 0).x(), 0);
        canvas.lineTo(place(tick, 0).x(), height());
    }
    // The order must match axes, shown and colours, which the loop reads with the same index; a
    // later trace covers an earlier one.
    const std::array<const std::array<std::int32_t, wave::probeTicks>*, 3> rows{&data_.series.one, &data_.series.two,
                                                                              &data_.series.result};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!data_.shown[i])
            continue;
        const int axis = place(0, data_.axes[i]).y();
        canvas.pen() = {thin, axisColour};
        canvas.moveTo(0, axis);
        canvas.lineTo(width(), axis);
        drawTrace(canvas, *rows[i], data_.colours[i]);
    }
}

// Only the recorded points; lines leave out their end point, so the newest
// point gets one more step.
void ProbePlot::drawTrace(Canvas& canvas, const std::array<std::int32_t, wave::probeTicks>& rows, QColor colour) const
{
    // The record fills rows from the end: with 3 ticks recorded, the last three are drawn. With
    // none, oldest would index past the array, hence the return.
    const int oldest = wave::probeTicks - std::clamp(data_.series.recorded, 0, wave::probeTicks);
    if (oldest == wave::probeTicks)
        return;
    canvas.pen() = {lineWidth_, colour, lineWidth_ > 1};
    const QPoint first = place(oldest, rows[static_cast<std::size_t>(oldest)]);
    canvas.moveTo(first.x(), first.y());
    for (int tick = oldest + 1; tick < wave::probeTicks; ++tick) {
        const QPoint next = place(tick, rows[static_cast<std::size_t>(tick)]);
        canvas.lineTo(next.x(), next.y());
    }
    canvas.lineTo(canvas.penPos().x() + 1, canvas.penPos().y());
}
