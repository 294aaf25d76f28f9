/*
 * Paints the end of the string onto the frame, the shade first and the wall or dashed rod over it,
 * all from column end + 1 on.
 */
#include "physics/ReflectionEnd.h"

#include "wave/DrawingArea.h"
#include "wave/Reflection.h"

#include <QPainter>

void ReflectionEnd::paint(QPainter& painter, const wave::WaveState& state) const
{
    if (!active_ || !wave::reflects(state))
        return;
    const std::int32_t end = state.endColumn;
    painter.fillRect(QRect(end + 1, 0, wave::areaWidth - end - 1, wave::areaHeight), shade);
    if (state.reflection == wave::fixedEnd) {
        painter.fillRect(QRect(end + 1, 0, 4, wave::areaHeight), wall);
        return;
    }
    // Dashes 5 pixels high every 8 rows leave gaps of 3.
    for (std::int32_t row = 0; row < wave::areaHeight; row += 8)
        painter.fillRect(QRect(end + 1, row, 2, 5), wall);
}
