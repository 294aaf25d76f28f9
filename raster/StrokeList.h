#pragma once

#include <QPoint>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

// The lines drawn since the bitmap was last brought up to date, in paths: a
// path is a run of lines of one pen, each from the end of the one before.
// A path that a later path of the same lines, width and shape covers pixel
// for pixel need not be drawn at all.
class StrokeList {
public:
    struct Line {
        QPoint from;
        QPoint to;
        bool operator==(const Line&) const = default;
    };
    struct Path {
        std::size_t first = 0; // index of its first line
        std::size_t count = 0;
        int width = 1;
        QRgb colour = 0;
        bool round = false; // drawn round also at ratio 1
        std::uint64_t key = 0; // of its lines, width and shape; equal paths have equal keys
    };

    void add(Line line, int width, QRgb colour, bool round = false);
    // The next line starts a path of its own, as when the paths so far have
    // been drawn and are kept.
    void endPath() { ended_ = true; }
    void clear();
    bool empty() const { return lines_.empty(); }
    std::size_t lineCount() const { return lines_.size(); }
    std::size_t pathCount() const { return paths_.size(); }

    std::span<const Line> linesOf(const Path& path) const;
    // Calls draw(path) for each path from the first'th on, in order, that no
    // later path covers.
    template <typename Draw>
    void forEachUncovered(std::size_t first, Draw&& draw);

private:
    bool sameLines(const Path& a, const Path& b) const;
    void markCovered();

    std::vector<Line> lines_;
    std::vector<Path> paths_;
    std::vector<char> covered_;
    std::unordered_map<std::uint64_t, std::size_t> latest_;
    bool ended_ = false;
};

template <typename Draw>
void StrokeList::forEachUncovered(std::size_t first, Draw&& draw)
{
    markCovered();
    for (std::size_t i = first; i < paths_.size(); ++i)
        if (!covered_[i])
            draw(paths_[i]);
}
