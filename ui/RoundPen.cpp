#include "RoundPen.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// floor for a coordinate near the bitmap, without a call into the library.
long floorOf(double v)
{
    const auto t = static_cast<long>(v);
    return t - static_cast<long>(v < static_cast<double>(t));
}

} // namespace

RoundPen::RoundPen(double radius)
    : radius_(radius)
    , radiusSquared_(radius * radius)
{
}

// Within the pixel the centre's position is exact, and so are the distances
// to the centres of the pixels around it: the shape is that of the disc
// around any point with the same position within its pixel.
RoundPen::Disc RoundPen::disc(QPointF centre) const
{
    const long along = floorOf(centre.x());
    const long across = floorOf(centre.y());
    const Shape& shape = shapeAt({centre.x() - static_cast<double>(along), centre.y() - static_cast<double>(across)});
    return {shape.spans, shape.firstScan + along, across};
}

// The shape for a centre at `offset` within the pixel (0, 0), worked out the
// first time it is asked for.
const RoundPen::Shape& RoundPen::shapeAt(QPointF offset) const
{
    // Exactly the same position: QPointF's == allows a little.
    const auto at = [&offset](const Shape& shape) {
        return shape.offset.x() == offset.x() && shape.offset.y() == offset.y();
    };
    if (lastShape_ < shapes_.size() && at(shapes_[lastShape_]))
        return shapes_[lastShape_];
    for (lastShape_ = 0; lastShape_ < shapes_.size(); ++lastShape_)
        if (at(shapes_[lastShape_]))
            return shapes_[lastShape_];
    const long reach = static_cast<long>(std::ceil(radius_)) + 1;
    Shape shape{offset, -reach, {}};
    for (long scan = -reach; scan <= reach; ++scan) {
        Span span{1, 0};
        for (long pixel = -reach; pixel <= reach; ++pixel) {
            const QPointF distance = QPointF(scan + 0.5, pixel + 0.5) - offset;
            if (QPointF::dotProduct(distance, distance) >= radiusSquared_)
                continue;
            if (span.empty())
                span.from = pixel;
            span.to = pixel;
        }
        shape.spans.push_back(span);
    }
    shapes_.push_back(std::move(shape));
    return shapes_.back();
}

std::size_t RoundPen::StampKeyHash::operator()(const StampKey& key) const
{
    std::uint64_t hash = 0;
    for (const double part : {key.fromX, key.fromY, key.toX, key.toY})
        hash = (hash ^ std::bit_cast<std::uint64_t>(part + 0.0)) * 0x9e3779b97f4a7c15ULL; // -0 as 0
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}
