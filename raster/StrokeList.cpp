/*
 * Appends every line to one flat array and groups neighbours into paths that point into it by
 * first index and count, which works because only the last path ever grows. Each path carries a
 * hash folded up line by line. markCovered uses it to find a later candidate, and sameLines then
 * settles the matter, so two paths with clashing keys are both drawn.
 */
#include "raster/StrokeList.h"

#include <algorithm>

namespace {

std::uint64_t mixed(std::uint64_t key, std::uint64_t value)
{
    key ^= value + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
    return key * 0xff51afd7ed558ccdULL;
}

std::uint64_t lineKey(std::uint64_t key, const StrokeList::Line& line)
{
    // Through 32 unsigned bits, or a negative y would sign-extend over the half that holds x.
    const auto pack = [](QPoint p) {
        return (std::uint64_t{static_cast<std::uint32_t>(p.x())} << 32) | static_cast<std::uint32_t>(p.y());
    };
    return mixed(mixed(key, pack(line.from)), pack(line.to));
}

} // namespace

void StrokeList::add(Line line, int width, QRgb colour, bool round)
{
    const bool continues = !ended_ && !paths_.empty() && paths_.back().width == width
                           && paths_.back().colour == colour && paths_.back().round == round
                           && lines_.back().to == line.from;
    ended_ = false;
    if (!continues) {
        // Colour splits paths but stays out of the key, since a later path hides an equal one
        // whatever its colour.
        const std::uint64_t pen = static_cast<std::uint32_t>(width) | (std::uint64_t{round} << 32);
        paths_.push_back({lines_.size(), 0, width, colour, round, mixed(0, pen)});
    }
    Path& path = paths_.back();
    ++path.count;
    path.key = lineKey(path.key, line);
    lines_.push_back(line);
}

void StrokeList::clear()
{
    lines_.clear();
    paths_.clear();
    ended_ = false;
}

std::span<const StrokeList::Line> StrokeList::linesOf(const Path& path) const
{
    return std::span<const Line>(lines_).subspan(path.first, path.count);
}

bool StrokeList::sameLines(const Path& a, const Path& b) const
{
    if (a.width != b.width || a.round != b.round || a.count != b.count)
        return false;
    const std::span<const Line> first = linesOf(a);
    const std::span<const Line> second = linesOf(b);
    return std::equal(first.begin(), first.end(), second.begin());
}

// Back to front: each path is compared with the nearest later path of the
// same key, which, if it has the same lines, paints every pixel of it after it.
void StrokeList::markCovered()
{
    covered_.assign(paths_.size(), 0);
    latest_.clear();
    for (std::size_t i = paths_.size(); i-- > 0;) {
        const auto [later, fresh] = latest_.try_emplace(paths_[i].key, i);
        if (!fresh) {
            covered_[i] = sameLines(paths_[i], paths_[later->second]) ? 1 : 0;
            // Of three equal paths 0, 1 and 2, path 1 is checked against 2 and path 0 against 1,
            // so only 2 is drawn.
            later->second = i;
        }
    }
}
