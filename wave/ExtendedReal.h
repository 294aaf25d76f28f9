#pragma once

#include "wave/SoftExtended.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace extended {

// The traces' number: the x87's 80-bit extended format, computed as the x87
// computes it. Where `long double` is that format (x86 with GCC, Clang or
// MinGW-w64) it is `long double` itself; elsewhere, and where CMake is told
// to (KORVALIS_SOFT_EXTENDED), the software type of the same bits.
#ifndef KORVALIS_SOFT_EXTENDED
#error "KORVALIS_SOFT_EXTENDED comes from the wave target: link it"
#elif KORVALIS_SOFT_EXTENDED
using Real = SoftExtended;
#else
using Real = long double;
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the x87 extended format: configure with KORVALIS_SOFT_EXTENDED");
#endif

// Whether a type is the x87 extended format: the software type, or
// `long double` where it is that format.
template <typename R>
inline constexpr bool isExtended =
    std::is_same_v<R, SoftExtended>
    || (std::is_same_v<R, long double> && std::numeric_limits<long double>::digits == 64
        && std::numeric_limits<long double>::max_exponent == 16384);

// The operations of the model beyond arithmetic, for both kinds; each
// `long double` one is the x87's own instruction or the C library's exact
// function.
inline long double sqrt(long double v) { return std::sqrt(v); }
inline long double fmod(long double a, long double b) { return std::fmod(a, b); }
inline long double floor(long double v) { return std::floor(v); }
inline long double fabs(long double v) { return std::fabs(v); }
// To the nearest integer, ties to even (the x87's rounding mode).
inline std::int64_t roundToInt64(long double v) { return __builtin_llrintl(v); }
// To the nearest integer, ties away from zero, from the truncation and its
// exact remainder: MinGW-w64's llroundl errs just below one half. Beyond the
// range, the lowest value, as the x87 gives it.
inline std::int64_t roundAwayToInt64(long double v)
{
    if (!(v > -0x1p63L && v < 0x1p63L))
        return std::numeric_limits<std::int64_t>::min();
    const auto whole = static_cast<std::int64_t>(v);
    const long double rest = v - static_cast<long double>(whole);
    if (rest >= 0.5L)
        return whole == std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::min() : whole + 1;
    return whole - (rest <= -0.5L ? 1 : 0);
}

// significand 2^exponent, exactly, for constants given by their bits.
template <typename R>
constexpr R scaled(std::uint64_t significand, int exponent)
{
    R value = significand;
    const R factor = exponent < 0 ? R(0.5) : R(2);
    for (int i = exponent < 0 ? -exponent : exponent; i > 0; --i)
        value = value * factor;
    return value;
}

} // namespace extended
