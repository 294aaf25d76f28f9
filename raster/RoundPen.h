#pragma once

#include <QPointF>

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

// A round pen of a given radius: which pixels its disc covers around a point,
// those whose centres lie closer to the point than the radius, read as a run
// of pixels for each scan, a column or a row, that it meets. The pen also
// keeps the pixels of the short lines drawn with it, as stamps by where a
// line starts within its pixel and where it ends from there, so that a line
// drawn again anywhere is only filled.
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
        Span at(long along) const;

    private:
        friend class RoundPen;
        Disc(QPointF centre, double radiusSquared);
        bool covers(double along, long pixel) const;

        long along_; // the pixel of the centre
        long across_;
        QPointF offset_; // of the centre within its pixel
        double radiusSquared_;
    };

    // A line's pixels in one scan, relative to the pixel of its start.
    struct StampSpan {
        long scan;
        Span pixels;
    };
    struct Stamp {
        bool xMajor; // scans are columns, else rows
        std::vector<StampSpan> spans;
        // The box around all spans, scans and pixels each from..to inclusive;
        // empty (from > to) while there are no spans.
        Span scans{1, 0};
        Span across{1, 0};

        void add(long scan, Span pixels)
        {
            spans.push_back({scan, pixels});
            scans = scans.empty() ? Span{scan, scan} : Span{std::min(scans.from, scan), std::max(scans.to, scan)};
            across = across.empty() ? pixels
                                    : Span{std::min(across.from, pixels.from), std::max(across.to, pixels.to)};
        }
    };

    explicit RoundPen(double radius);

    double radius() const { return radius_; }
    // The disc around `centre`, given as (along, across).
    Disc disc(QPointF centre) const { return {centre, radiusSquared_}; }
    // The stamp of the line from `from`, within the pixel (0, 0), to `to`;
    // make(from, to) makes it the first time.
    template <typename Make>
    const Stamp& stamp(QPointF from, QPointF to, Make&& make) const;
    // Whether lines are found among the stamps often enough to pay for
    // keeping them. At a ratio with a long fraction the points of a polyline
    // lie anywhere within their pixels and the same line hardly ever comes
    // again; the pen then stops keeping stamps.
    bool keepsStamps() const { return keepsStamps_; }
    // The spans of the stamps kept, the bulk of their memory.
    std::size_t keptSpans() const { return stampSpans_; }

private:
    double radius_;
    double radiusSquared_;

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
    // Lines looked up and found in the current stretch of lookups.
    static constexpr std::size_t stretch = 1 << 14;
    mutable std::size_t lookups_ = 0;
    mutable std::size_t found_ = 0;
    mutable bool keepsStamps_ = true;
};

template <typename Make>
const RoundPen::Stamp& RoundPen::stamp(QPointF from, QPointF to, Make&& make) const
{
    const StampKey key{from.x(), from.y(), to.x(), to.y()};
    if (++lookups_ == stretch) {
        keepsStamps_ = found_ >= stretch / 4;
        lookups_ = 0;
        found_ = 0;
        // Stamps that are no longer looked up would hold their megabytes for good.
        if (!keepsStamps_) {
            stamps_ = {};
            stampSpans_ = 0;
        }
    }
    const auto found = stamps_.find(key);
    if (found != stamps_.end()) {
        ++found_;
        return found->second;
    }
    Stamp made = make(from, to);
    if (stampSpans_ + made.spans.size() > maxStampSpans) {
        stamps_.clear();
        stampSpans_ = 0;
    }
    stampSpans_ += made.spans.size();
    return stamps_.emplace(key, std::move(made)).first->second;
}
