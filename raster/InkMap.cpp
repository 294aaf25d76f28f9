/*
 * Allots a bitmap's tiles, all unmarked, and unmarks them again without filling any pixels.
 */
#include "raster/InkMap.h"

#include <algorithm>

namespace {

std::size_t tilesOver(int pixels, int shift)
{
    // Rounded up: at shift 3, 17 pixels take 24 >> 3 = 3 tiles.
    return pixels > 0 ? (static_cast<std::size_t>(pixels) + (std::size_t{1} << shift) - 1) >> shift : 0;
}

} // namespace

InkMap::InkMap(int width, int height)
    : width_(width)
    , height_(height)
    , columns_(tilesOver(width, shift))
    , tiles_(columns_ * tilesOver(height, shift), 0)
{
}

void InkMap::clear()
{
    std::fill(tiles_.begin(), tiles_.end(), 0);
    empty_ = true;
}
