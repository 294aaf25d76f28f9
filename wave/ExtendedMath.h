#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Korvalis needs long double in the x87 80-bit extended format");

namespace extended {

// 2*pi rounded to the nearest 64-bit-significand value.
inline constexpr long double twoPi = 6.283185307179586476925286766559005768L;

namespace detail {

// pi/2 in pieces of at most 32 significant bits, then a 64-bit tail: k times
// each of the first three is exact for |k| < 2^31, so the reduction keeps
// about 150 bits of pi/2.
inline constexpr long double halfPi1 = 0xc90fdaa2p-31L;
inline constexpr long double halfPi2 = 0x85a308d3p-65L;
inline constexpr long double halfPi3 = 0x98cc5170p-100L;
inline constexpr long double halfPi4 = 0xdc1cd129024e088ap-167L;
inline constexpr long double twoOverPi = 0xa2f9836e4e44152ap-64L;
// Adding it rounds a value below 2^62 to an integer, left in the low bits.
inline constexpr long double roundingShift = 0x1.8p63L;

constexpr long double inverseFactorial(int n)
{
    long double f = 1.0L;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1.0L / f;
}

// Coefficients of the Taylor series from the highest power down to first,
// (-1)^(n/2) / n! for n = last, last - 2, ..., first.
template <int first, int last>
constexpr std::array<long double, (last - first) / 2 + 1> taylor()
{
    std::array<long double, (last - first) / 2 + 1> c{};
    for (int n = last, i = 0; n >= first; n -= 2, ++i)
        c[static_cast<std::size_t>(i)] = (n / 2) % 2 ? -inverseFactorial(n) : inverseFactorial(n);
    return c;
}

// Taylor polynomials of sin and cos on [-pi/4, pi/4]; the first omitted
// terms are below 2^-70.
inline constexpr auto sinCoefficients = taylor<3, 21>();
inline constexpr auto cosCoefficients = taylor<2, 22>();

template <std::size_t n>
inline long double horner(const std::array<long double, n>& c, long double x)
{
    long double p = c[0];
    for (std::size_t i = 1; i < n; ++i)
        p = p * x + c[i];
    return p;
}

inline long double sinPoly(long double r)
{
    const long double r2 = r * r;
    return r + r * r2 * horner(sinCoefficients, r2);
}

inline long double cosPoly(long double r)
{
    const long double r2 = r * r;
    return 1.0L + r2 * horner(cosCoefficients, r2);
}

// a reduced by the nearest multiple k of pi/2: the remainder r and k's low
// two bits, the quadrant.
struct Reduced {
    long double r;
    std::uint64_t quadrant;
};

inline Reduced reduce(long double a)
{
    const long double shifted = a * twoOverPi + roundingShift;
    const long double k = shifted - roundingShift;
    const long double r = (((a - k * halfPi1) - k * halfPi2) - k * halfPi3) - k * halfPi4;
    // k's low bits are those of the x87 significand, stored first on x86.
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    return {r, significand & 3};
}

// sin(q * pi/2 + r) from the polynomials of r.
inline long double sinInQuadrant(long double r, std::uint64_t q)
{
    switch (q & 3) {
    case 0: return sinPoly(r);
    case 1: return cosPoly(r);
    case 2: return -sinPoly(r);
    default: return -cosPoly(r);
    }
}

} // namespace detail

// Sine of an extended-precision argument: a is reduced by the nearest
// multiple k of pi/2, then the quadrant picks sin or cos of the remainder.
// For the arguments a trace meets (|a| below 2^31) it is accurate to a few
// units in the last place, and faster than both sinl and the x87 FSIN.
inline long double sin(long double a)
{
    const detail::Reduced x = detail::reduce(a);
    return detail::sinInQuadrant(x.r, x.quadrant);
}

// Cosine with the same reduction and accuracy: cos a = sin(a + pi/2), one
// quadrant further on.
inline long double cos(long double a)
{
    const detail::Reduced x = detail::reduce(a);
    return detail::sinInQuadrant(x.r, x.quadrant + 1);
}

// Truncates toward zero through a 64-bit integer and keeps the low 32 bits.
// The integer nearest v, rounded in the x87's own mode, is moved one toward
// zero where it lies beyond v: a conversion toward zero would switch the
// rounding mode twice, which costs more than the rest of a row.
inline std::int32_t truncate(long double v)
{
    if (!(v > -0x1p62L && v < 0x1p62L))
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
    const long long nearest = __builtin_llrintl(v);
    const long double back = static_cast<long double>(nearest);
    // Without branches: the sign of a deflection changes every few columns.
    const bool positive = v >= 0;
    const auto down = static_cast<long long>(positive & (back > v));
    const auto up = static_cast<long long>(!positive & (back < v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(nearest - down + up)));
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
