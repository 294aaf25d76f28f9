#pragma once

#include <cstdint>

namespace wave {

// The drawing area the traces are made for, in pixels: columns grow to the
// right from its left edge, rows downwards from its top edge.
inline constexpr std::int32_t areaWidth = 993;
inline constexpr std::int32_t areaHeight = 545;

// The last sample lies one column past the right edge, so that the last line
// of a trace reaches the edge.
inline constexpr std::int32_t lastSample = areaWidth;

} // namespace wave
