#include "physics/ProbeLine.h"

#include "wave/DrawingArea.h"

#include <QPainter>

// A dot is one pixel of the area; in a picture smaller than the area (a
// small classroom view) it grows to one pixel of the screen, so that the
// line stays in sight.
void ProbeLine::paint(QPainter& painter, const wave::WaveState&) const
{
    if (!column_)
        return;
    const qreal scale = painter.deviceTransform().m11();
    const qreal dot = scale < 1 ? 1 / scale : 1;
    for (std::int32_t row = 0; row < wave::areaHeight; ++row)
        if (dotAt(row))
            painter.fillRect(QRectF(*column_, row, dot, dot), colour);
}
