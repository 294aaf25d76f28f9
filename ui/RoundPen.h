#pragma once

#include <QPointF>

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

// A round pen of a given radius: which pixels its disc covers around a point,
// those whose centres lie closer to the point than the radius. A disc is
// worked out once for each position of its centre within a pixel and then
// read as a run of pixels for each scan, a column or a row, that it meets.
// The pen also keeps the pixels of the short lines drawn with it, as stamps
// by where a line starts within its pixel and where it ends from there, so
// that a line drawn again anywhere is only filled.
class RoundPen {
public:
    // The pixels of one scan: from `from` to `to`, both included.
    struct Span {
        long from;
        long to;
        bool empty() const { return from > to; }
    };

    // The disc around a centre, in a frame of (along, across) coordinates:
    // scans are along, spans across.
    class Disc {
    public:
        // The span in the scan `along`; empty where the disc does not reach.
        Span at(long along) const
        {
            const long index = along - firstScan_;
            if (index < 0 || index >= static_cast<long>(spans_.size()))
                return {1, 0};
            const Span span = spans_[static_cast<std::size_t>(index)];
            return {span.from + across_, span.to + across_};
        }

    private:
        friend class RoundPen;
        Disc(const std::vector<Span>& spans, long firstScan, long across)
            : spans_(spans)
            , firstScan_(firstScan)
            , across_(across)
        {
        }

        const std::vector<Span>& spans_;
        long firstScan_;
        long across_;
    };

    // A line's pixels in one scan, relative to the pixel of its start.
    struct StampSpan {
        long scan;
        Span pixels;
    };
    struct Stamp {
        bool xMajor; // scans are columns, else rows
        std::vector<StampSpan> spans;
    };

    explicit RoundPen(double radius);

    double radius() const { return radius_; }
    // The disc around `centre`, given as (along, across).
    Disc disc(QPointF centre) const;
    // The stamp of the line from `from`, within the pixel (0, 0), to `to`;
    // make(from, to) makes it the first time.
    template <typename Make>
    const Stamp& stamp(QPointF from, QPointF to, Make&& make) const;

private:
    struct Shape {
        QPointF offset; // of the centre within its pixel
        long firstScan; // relative to the centre's pixel
        std::vector<Span> spans;
    };

    const Shape& shapeAt(QPointF offset) const;

    double radius_;
    double radiusSquared_;
    // Few: one for each position within a pixel that the points of a
    // polyline take, which repeat with the ratio's fraction. A deque, so
    // that the discs handed out stay valid as shapes are added.
    mutable std::deque<Shape> shapes_;
    mutable std::size_t lastShape_ = 0;

    struct StampKey {
        double fromX, fromY, toX, toY;
        bool operator==(const StampKey&) const = default;
    };
    struct StampKeyHash {
        std::size_t operator()(const StampKey& key) const;
    };
    // Bounds the stamps kept, in spans: some megabytes.
    static constexpr std::size_t maxStampSpans = std::size_t{1} << 18;
    mutable std::unordered_map<StampKey, Stamp, StampKeyHash> stamps_;
    mutable std::size_t stampSpans_ = 0;
};

template <typename Make>
const RoundPen::Stamp& RoundPen::stamp(QPointF from, QPointF to, Make&& make) const
{
    const StampKey key{from.x(), from.y(), to.x(), to.y()};
    const auto found = stamps_.find(key);
    if (found != stamps_.end())
        return found->second;
    Stamp made = make(from, to);
    if (stampSpans_ + made.spans.size() > maxStampSpans) {
        stamps_.clear();
        stampSpans_ = 0;
    }
    stampSpans_ += made.spans.size();
    return stamps_.emplace(key, std::move(made)).first->second;
}
