#pragma once

#include "raster/Raster.h"
#include "raster/RoundPen.h"

#include <QPointF>

// A line of even width between two points of the bitmap's continuous plane,
// with a round start and no end: the pixels whose centres lie within the
// pen's radius of the segment, but not within it of the end point. A
// polyline drawn as such lines, each from the end of the one before, is the
// round-jointed line of that width along all of them, every joint drawn once,
// by the line that starts there.
class RoundLine {
public:
    RoundLine(QPointF from, QPointF to, const RoundPen& pen);

    void draw(Raster& raster, QRgb colour) const;

private:
    QPointF from_;
    QPointF to_;
    const RoundPen& pen_;
};
