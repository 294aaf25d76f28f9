#pragma once

// floor and ceil for coordinates near the bitmap, without a call into the
// library and without a branch.
inline long floorOf(double v)
{
    const auto t = static_cast<long>(v);
    return t - static_cast<long>(v < static_cast<double>(t));
}

inline long ceilOf(double v)
{
    const auto t = static_cast<long>(v);
    return t + static_cast<long>(v > static_cast<double>(t));
}
