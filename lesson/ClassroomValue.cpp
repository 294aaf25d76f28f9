/*
 * Turns a sideways drag into changes of one integer setting and paints the setting's caption and
 * value text. A press notes the position and the value from read_, each move works out the wanted
 * value from those two, and write_ receives it. The text shown is separate from that integer: the
 * owner has to pass it to setText.
 */
#include "lesson/ClassroomValue.h"

#include "widgets/TextFont.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A setting of up to this many steps moves one step in `pixelsPerStep`; one
// of more steps moves as far in the same drag.
constexpr int pixelsPerStep = 6;
constexpr int fineSpan = 150;

} // namespace

ClassroomValue::ClassroomValue(const QString& caption, int span, std::function<std::int32_t()> read,
                               std::function<void(std::int32_t)> write, QWidget* parent)
    : QWidget(parent)
    , caption_(caption)
    , span_(span)
    , read_(std::move(read))
    , write_(std::move(write))
{
    // Qt then turns a finger's touch into mouse events, so the mouse handlers below serve both.
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setFocusPolicy(Qt::NoFocus);
}

void ClassroomValue::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
}

std::int32_t ClassroomValue::stepsFor(int pixels) const
{
    // With a span of 150 or less, 10 pixels give 10 / 6 = 1.67, so 1 step; with a span of 300 they
    // give 3.33, so 3 steps. Cutting towards zero makes left and right drags alike.
    const double perPixel = std::max(1.0, double(span_) / fineSpan) / pixelsPerStep;
    return static_cast<std::int32_t>(std::trunc(pixels * perPixel));
}

void ClassroomValue::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    const int captionHeight = std::max(12, height() / 4);
    painter.setFont(textFont(std::max(12, height() / 5)));
    const QRect captionRect(4, 2, width() - 8, captionHeight);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(caption_, Qt::ElideRight, captionRect.width()));
    painter.setFont(textFont(std::max(16, height() / 2)));
    painter.drawText(QRect(4, captionHeight, width() - 8, height() - captionHeight - 2), Qt::AlignCenter, text_);
}

void ClassroomValue::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragging_ = true;
    pressedX_ = event->position().toPoint().x();
    pressedValue_ = read_();
}

void ClassroomValue::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QWidget::mouseMoveEvent(event);
    // Counting from the press, not from the last move, keeps fractions of a step from being lost
    // on the way.
    const std::int32_t wanted = pressedValue_ + stepsFor(event->position().toPoint().x() - pressedX_);
    if (wanted != read_())
        write_(wanted);
}

void ClassroomValue::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}
