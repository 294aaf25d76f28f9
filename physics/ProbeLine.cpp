/*
 * Paints single pixels at rows 1, 5, 9 and so on; without a column it paints nothing.
 */
#include "physics/ProbeLine.h"

#include "wave/DrawingArea.h"

#include <QPainter>

void ProbeLine::paint(QPainter& painter, const wave::WaveState&) const
{
    if (!column_)
        return;
    for (std::int32_t row = 0; row < wave::areaHeight; ++row)
        if (dotAt(row))
            painter.fillRect(QRect(*column_, row, 1, 1), colour);
}
