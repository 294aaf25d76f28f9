#include "raster/RoundPen.h"

#include "raster/PixelRounding.h"

#include <cmath>
#include <cstdint>
#include <cstring>

RoundPen::RoundPen(double radius)
    : radius_(radius)
    , radiusSquared_(radius * radius)
{
}

// Within the pixel the centre's position is exact, and so are the distances
// to the centres of the pixels around it: a disc covers the same pixels
// around any point with the same position within its pixel.
RoundPen::Disc::Disc(QPointF centre, double radiusSquared)
    : along_(floorOf(centre.x()))
    , across_(floorOf(centre.y()))
    , offset_(centre.x() - static_cast<double>(along_), centre.y() - static_cast<double>(across_))
    , radiusSquared_(radiusSquared)
{
}

bool RoundPen::Disc::covers(double along, long pixel) const
{
    const QPointF distance = QPointF(along, static_cast<double>(pixel) + 0.5) - offset_;
    return QPointF::dotProduct(distance, distance) < radiusSquared_;
}

// The chord's ends are worked out from the square root; only where an end
// lies as good as on a pixel centre is the pixel settled by the exact test.
// The pixels the disc covers in a scan are one run.
RoundPen::Span RoundPen::Disc::at(long along) const
{
    constexpr double slack = 1e-6;
    const double scan = static_cast<double>(along - along_) + 0.5;
    const double across = scan - offset_.x();
    const double left = radiusSquared_ - across * across;
    if (!(left > 0))
        return {1, 0};
    const double half = std::sqrt(left);
    const double low = offset_.y() - half - 0.5;
    const double high = offset_.y() + half - 0.5;
    long from = ceilOf(low);
    long to = floorOf(high);
    if (static_cast<double>(from) - low < slack || low - static_cast<double>(from - 1) < slack) {
        while (covers(scan, from - 1))
            --from;
        while (from <= to && !covers(scan, from))
            ++from;
    }
    if (high - static_cast<double>(to) < slack || static_cast<double>(to + 1) - high < slack) {
        while (covers(scan, to + 1))
            ++to;
        while (to >= from && !covers(scan, to))
            --to;
    }
    return {from + across_, to + across_};
}

namespace {

std::uint64_t mix(std::uint64_t hash, double part)
{
    const double value = part + 0.0; // -0 as 0
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 0x9e3779b97f4a7c15ULL;
}

} // namespace

std::size_t RoundPen::StampKeyHash::operator()(const StampKey& key) const
{
    std::uint64_t hash = 0;
    for (const double part : {key.fromX, key.fromY, key.toX, key.toY})
        hash = mix(hash, part);
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}
