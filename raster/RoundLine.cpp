#include "raster/RoundLine.h"

#include "raster/PixelRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using Span = RoundPen::Span;

// The band's edges are worked out to well within this; a pixel centre closer
// than this to an edge is settled by the exact test of that pixel.
constexpr double slack = 1e-6;

// Beyond this margin around the bitmap a point of a line touches no pixel.
constexpr double clipMargin = 2;

// A coordinate with 40 bits after the point, exact for a double near the
// bitmap and for the sum of some ten thousand steps along a line.
class Fixed {
public:
    static constexpr std::int64_t one = std::int64_t{1} << 40;

    explicit Fixed(double value)
        : units_(static_cast<std::int64_t>(value * static_cast<double>(one) + (value < 0 ? -0.5 : 0.5)))
    {
    }

    long floor() const { return static_cast<long>(units_ >> 40); }
    long ceil() const { return static_cast<long>((units_ + one - 1) >> 40); }
    long nearest() const { return static_cast<long>((units_ + one / 2) >> 40); }
    // How far the value lies from the nearest whole number, in units.
    std::int64_t offWhole() const
    {
        const std::int64_t part = units_ & (one - 1);
        return std::min(part, one - part);
    }
    Fixed& operator+=(Fixed step)
    {
        units_ += step.units_;
        return *this;
    }
    Fixed operator+(Fixed other) const
    {
        Fixed sum = *this;
        return sum += other;
    }

private:
    std::int64_t units_;
};

const std::int64_t slackUnits = static_cast<std::int64_t>(slack * static_cast<double>(Fixed::one));

// A short line wholly near the bitmap is drawn from a stamp of its pixels.
bool fitsStamp(QPointF from, QPointF to, double margin, const Raster& raster)
{
    constexpr double longest = 512;
    const auto near = [&](QPointF p) {
        return p.x() >= -margin && p.y() >= -margin && p.x() <= raster.width() + margin
               && p.y() <= raster.height() + margin;
    };
    const QPointF d = to - from;
    return near(from) && near(to) && std::abs(d.x()) <= longest && std::abs(d.y()) <= longest;
}

// Exactly the same point: QPointF's == allows a little.
bool same(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// Cuts the segment to a box a little larger than the bitmap (Liang-Barsky),
// so that a line from far away is walked only where it can be seen. Says
// which ends it moved: their round ends lie too far out to matter.
struct Clipped {
    QPointF from;
    QPointF to;
    bool fromMoved = false;
    bool toMoved = false;
};

std::optional<Clipped> clip(QPointF from, QPointF to, double margin, const Raster& raster)
{
    const auto inside = [&](QPointF p) {
        return p.x() >= -margin && p.y() >= -margin && p.x() <= raster.width() + margin
               && p.y() <= raster.height() + margin;
    };
    if (inside(from) && inside(to))
        return Clipped{from, to};
    const QPointF d = to - from;
    double enter = 0;
    double leave = 1;
    const auto cut = [&](double towards, double room) {
        if (towards == 0)
            return room >= 0;
        const double t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!cut(-d.x(), from.x() + margin) || !cut(d.x(), raster.width() + margin - from.x())
        || !cut(-d.y(), from.y() + margin) || !cut(d.y(), raster.height() + margin - from.y()))
        return std::nullopt;
    Clipped line{from, to, enter > 0, leave < 1};
    if (line.fromMoved)
        line.from = from + enter * d;
    if (line.toMoved)
        line.to = from + leave * d;
    if (same(line.from, line.to))
        return std::nullopt;
    return line;
}

// The line scanned across its major axis, one column (or row, when it is
// steep) of pixels at a time. In the scan's frame a point is (along, across):
// along the major axis, and across it.
class Scanner {
public:
    Scanner(const Clipped& line, const RoundPen& pen)
        : from_(line.from)
        , radius_(pen.radius())
        , delta_(line.to - line.from)
        , length_(std::sqrt(QPointF::dotProduct(delta_, delta_)))
        , lengthSquared_(length_ * length_)
        , normal_(-delta_.y(), delta_.x())
        , xMajor_(std::abs(delta_.x()) >= std::abs(delta_.y()))
        , start_(inFrame(line.from))
        , end_(inFrame(line.to))
        , step_(inFrame(delta_))
        , slope_(step_.y() / step_.x())
        , bandHalf_(radius_ * length_ / std::abs(step_.x()))
        , perAcross_(step_.y() == 0 ? 0 : 1 / step_.y())
    {
        // Half-open across the line towards the normal, which points down
        // (or right), so that a horizontal or vertical line covers exactly as
        // many pixels as the pen is wide, whichever way it runs.
        if (normal_.y() < 0 || (normal_.y() == 0 && normal_.x() < 0))
            normal_ = -normal_;
        if (!line.fromMoved)
            startDisc_.emplace(pen.disc(start_));
        if (!line.toMoved)
            endDisc_.emplace(pen.disc(end_));
    }

    bool xMajor() const { return xMajor_; }

    // Scan by scan, from `first` to `last` or over the whole line where that
    // is less: the band, with the start's disc, less the end's, handed to
    // sink(scan, pixels). Away from the ends the band's edges are stepped in
    // fixed point; near them, where a scan may cut the band's square end,
    // they are worked out anew.
    template <typename Sink>
    void scan(long first, long last, Sink&& sink) const
    {
        const double low = std::min(start_.x(), end_.x());
        const double high = std::max(start_.x(), end_.x());
        first = std::max(first, ceilOf(low - radius_ - 0.5));
        last = std::min(last, floorOf(high + radius_ - 0.5));
        // How far along the major axis the band's ends reach past the points.
        const double endReach = radius_ * std::abs(step_.y()) / length_ + slack;
        const Scans nearLow = scansWithin(low - endReach, low + endReach);
        const Scans nearHigh = scansWithin(high - endReach, high + endReach);
        const Scans between = scansWithin(low + slack, high - slack);
        const double centre = start_.y() + (first + 0.5 - start_.x()) * slope_;
        Fixed edge(centre - bandHalf_ - 0.5); // pixels from ceil(edge) ...
        const Fixed width(2 * bandHalf_);     // ... to floor(edge + width)
        const Fixed step(slope_);
        for (long scan = first; scan <= last; ++scan, edge += step) {
            Span pixels{1, 0};
            if (nearLow.holds(scan) || nearHigh.holds(scan))
                pixels = bandAcross(scan);
            else if (between.holds(scan))
                pixels = steppedBand(scan, edge, edge + width);
            if (startDisc_)
                pixels = hull(pixels, startDisc_->at(scan));
            if (pixels.empty())
                continue;
            const Span left = endDisc_ ? endDisc_->at(scan) : Span{1, 0};
            if (left.empty() || left.to < pixels.from || left.from > pixels.to) {
                sink(scan, pixels);
                continue;
            }
            if (left.from > pixels.from)
                sink(scan, Span{pixels.from, left.from - 1});
            if (left.to < pixels.to)
                sink(scan, Span{left.to + 1, pixels.to});
        }
    }

private:
    // The scans whose middles lie within a stretch of the major axis, a
    // little more where it is as good as on a middle.
    struct Scans {
        long first;
        long last;
        bool holds(long scan) const { return scan >= first && scan <= last; }
    };

    static Scans scansWithin(double from, double to)
    {
        return {ceilOf(from - slack - 0.5), floorOf(to + slack - 0.5)};
    }

    QPointF inFrame(QPointF p) const { return xMajor_ ? p : QPointF(p.y(), p.x()); }

    QPointF pixelCentre(long scan, long across) const
    {
        return xMajor_ ? QPointF(scan + 0.5, across + 0.5) : QPointF(across + 0.5, scan + 0.5);
    }

    // The band's pixels between stepped edges; where an edge falls on a
    // pixel centre, or as good as, that pixel is tested exactly.
    Span steppedBand(long scan, Fixed low, Fixed high) const
    {
        Span pixels{low.ceil(), high.floor()};
        if (low.offWhole() <= slackUnits)
            pixels.from = inBand(pixelCentre(scan, low.nearest())) ? low.nearest() : low.nearest() + 1;
        if (high.offWhole() <= slackUnits)
            pixels.to = inBand(pixelCentre(scan, high.nearest())) ? high.nearest() : high.nearest() - 1;
        return pixels;
    }

    // The start's disc and the band are convex together, or else what lies
    // between them in a scan lies in the end's disc: the scan's pixels are
    // those from the first of either to the last of either.
    static Span hull(Span a, Span b)
    {
        if (a.empty())
            return b;
        if (b.empty())
            return a;
        return {std::min(a.from, b.from), std::max(a.to, b.to)};
    }

    // The rectangle that the pen's width sweeps from the start to the end,
    // where a scan meets it.
    Span bandAcross(long scan) const
    {
        const double along = scan + 0.5;
        const double offset = along - start_.x();
        const double reached = offset * step_.x(); // how far along the segment, times its length
        double from = start_.y() + offset * slope_ - bandHalf_;
        double to = start_.y() + offset * slope_ + bandHalf_;
        if (step_.y() == 0) {
            if (reached < 0 || reached > lengthSquared_)
                return {1, 0};
        } else {
            const double enter = -reached * perAcross_;
            const double leave = (lengthSquared_ - reached) * perAcross_;
            from = std::max(from, start_.y() + std::min(enter, leave));
            to = std::min(to, start_.y() + std::max(enter, leave));
            if (!(from <= to + 2 * slack))
                return {1, 0};
        }
        Span pixels{ceilOf(from - slack - 0.5), floorOf(to + slack - 0.5)};
        if (pixels.from + 0.5 < from + slack && !inBand(pixelCentre(scan, pixels.from)))
            ++pixels.from;
        if (pixels.to + 0.5 > to - slack && !inBand(pixelCentre(scan, pixels.to)))
            --pixels.to;
        return pixels;
    }

    // Along the segment from its start, the end left out; across it within
    // the radius, half-open towards the normal.
    bool inBand(QPointF p) const
    {
        const QPointF offset = p - from_;
        const double reached = QPointF::dotProduct(offset, delta_);
        const double across = QPointF::dotProduct(offset, normal_);
        const double half = radius_ * length_;
        return reached >= 0 && reached < lengthSquared_ && across >= -half && across < half;
    }

    QPointF from_;
    double radius_;
    QPointF delta_;
    double length_;
    double lengthSquared_;
    QPointF normal_; // delta turned a right angle, as long as delta
    bool xMajor_;
    QPointF start_; // from, to and delta in the scan's frame
    QPointF end_;
    QPointF step_;
    double slope_;     // across per along
    double bandHalf_;  // half the band's extent across a scan
    double perAcross_; // 1 / the segment's extent across, 0 if none
    std::optional<RoundPen::Disc> startDisc_;
    std::optional<RoundPen::Disc> endDisc_;
};

} // namespace

RoundLine::RoundLine(QPointF from, QPointF to, const RoundPen& pen)
    : from_(from)
    , to_(to)
    , pen_(pen)
{
}

void RoundLine::draw(Raster& raster, QRgb colour) const
{
    if (same(from_, to_))
        return;
    const double margin = pen_.radius() + clipMargin;
    const auto fill = [colour](Raster& target, bool xMajor, long scan, Span pixels) {
        if (xMajor)
            target.fillColumn(scan, {pixels.from, pixels.to + 1}, colour);
        else
            target.fillRow(scan, {pixels.from, pixels.to + 1}, colour);
    };
    if (pen_.keepsStamps() && fitsStamp(from_, to_, margin, raster)) {
        // Relative to the pixel of the start, whose corner is whole: the same
        // line from the same place within a pixel covers the same pixels.
        const long left = floorOf(from_.x());
        const long top = floorOf(from_.y());
        const QPointF corner(static_cast<double>(left), static_cast<double>(top));
        const RoundPen::Stamp& stamp = pen_.stamp(from_ - corner, to_ - corner, [this](QPointF from, QPointF to) {
            const Scanner scanner(Clipped{from, to}, pen_);
            RoundPen::Stamp made{scanner.xMajor(), {}};
            scanner.scan(std::numeric_limits<long>::min(), std::numeric_limits<long>::max(),
                         [&made](long scan, Span pixels) { made.add(scan, pixels); });
            return made;
        });
        if (stamp.spans.empty())
            return;
        const long along = stamp.xMajor ? left : top;
        const long across = stamp.xMajor ? top : left;
        // One mark for the stamp's box instead of one per span: a short
        // line's spans lie in the same few tiles.
        const Raster::Span scans{stamp.scans.from + along, stamp.scans.to + along + 1};
        const Raster::Span pixels{stamp.across.from + across, stamp.across.to + across + 1};
        if (stamp.xMajor)
            raster.markBlock(pixels, scans);
        else
            raster.markBlock(scans, pixels);
        Raster plain = raster.unmarked();
        for (const RoundPen::StampSpan& span : stamp.spans)
            fill(plain, stamp.xMajor, span.scan + along, {span.pixels.from + across, span.pixels.to + across});
        return;
    }
    const std::optional<Clipped> line = clip(from_, to_, margin, raster);
    if (!line)
        return;
    const Scanner scanner(*line, pen_);
    const long size = scanner.xMajor() ? raster.width() : raster.height();
    scanner.scan(0, size - 1, [&](long scan, Span pixels) { fill(raster, scanner.xMajor(), scan, pixels); });
}
