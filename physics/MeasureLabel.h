#pragma once

#include "widgets/TextFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

// A measuring tool's text on the drawing area: black on a white backing
// with a thin black frame, in the window's text size, so that it reads over
// any trace. at: the backing's top left corner, moved into the area.
namespace MeasureLabel {

inline constexpr int textSize = 13;
inline constexpr int margin = 3;

inline QFont font()
{
    QFont f = textFont(textSize);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

inline QRect paint(QPainter& painter, QPoint at, const QString& text, const QRect& area)
{
    painter.setFont(font());
    const QFontMetrics metrics(painter.font());
    QRect box(at, metrics.size(0, text) + QSize(2 * margin, 2 * margin));
    box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
    box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box.adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop, text);
    return box;
}

} // namespace MeasureLabel
