#pragma once

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Korvalis needs long double in the x87 80-bit extended format");

namespace extended {

// 2*pi rounded to the nearest 64-bit-significand value.
inline constexpr long double twoPi = 6.283185307179586476925286766559005768L;

// Sine of an extended-precision argument with the x87 FSIN instruction: about
// ten times faster than sinl and, for the arguments a trace meets, equal to it
// in every row it yields.
inline long double sin(long double a)
{
    long double r;
    asm("fsin" : "=t"(r) : "0"(a));
    return r;
}

// Truncates toward zero through a 64-bit integer and keeps the low 32 bits.
inline std::int32_t truncate(long double v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
}

// 32-bit two's-complement arithmetic that wraps instead of overflowing.
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t wrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t wrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace extended
