#pragma once

#include "wave/ExtendedReal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace extended {

// The functions below are written once for both kinds of the x87 format, so
// that the hardware's and the software's results can be set side by side.
template <typename R>
using IfExtended = std::enable_if_t<isExtended<R>, R>;

// 2*pi rounded to the nearest 64-bit-significand value, and pi.
template <typename R>
inline constexpr R twoPiOf = scaled<R>(0xc90fdaa22168c235, -61);
template <typename R>
inline constexpr R piOf = scaled<R>(0xc90fdaa22168c235, -62);
inline constexpr Real twoPi = twoPiOf<Real>;
inline constexpr Real pi = piOf<Real>;

namespace detail {

// pi/2 in pieces of at most 32 significant bits, then a 64-bit tail: k times
// each of the first three is exact for |k| < 2^31, so the reduction keeps
// about 150 bits of pi/2.
template <typename R>
struct Reduction {
    static constexpr R halfPi1 = scaled<R>(0xc90fdaa2, -31);
    static constexpr R halfPi2 = scaled<R>(0x85a308d3, -65);
    static constexpr R halfPi3 = scaled<R>(0x98cc5170, -100);
    static constexpr R halfPi4 = scaled<R>(0xdc1cd129024e088a, -167);
    static constexpr R twoOverPi = scaled<R>(0xa2f9836e4e44152a, -64);
    // Adding it rounds a value below 2^62 to an integer, left in the low bits.
    static constexpr R roundingShift = scaled<R>(3, 62);
};

template <typename R>
constexpr R inverseFactorial(int n)
{
    R f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return R(1) / f;
}

// Coefficients of the Taylor series from the highest power down to first,
// (-1)^(n/2) / n! for n = last, last - 2, ..., first.
template <typename R, int first, int last>
constexpr std::array<R, (last - first) / 2 + 1> taylor()
{
    std::array<R, (last - first) / 2 + 1> c{};
    for (int n = last, i = 0; n >= first; n -= 2, ++i)
        c[static_cast<std::size_t>(i)] = (n / 2) % 2 ? -inverseFactorial<R>(n) : inverseFactorial<R>(n);
    return c;
}

// Taylor polynomials of sin and cos on [-pi/4, pi/4]; the first omitted
// terms are below 2^-70.
template <typename R>
struct Polynomials {
    static constexpr auto sinCoefficients = taylor<R, 3, 21>();
    static constexpr auto cosCoefficients = taylor<R, 2, 22>();
};

// The sine's pieces are inlined into it, so that the software type's numbers
// stay in registers: a call passes them through memory in WebAssembly.
template <typename R, std::size_t n, std::size_t... i>
[[gnu::always_inline]] inline R hornerSteps(const std::array<R, n>& c, R x, std::index_sequence<i...>)
{
    R p = c[0];
    ((p = p * x + c[i + 1]), ...);
    return p;
}

// Unrolled, so that each step sees its coefficient as a constant.
template <typename R, std::size_t n>
[[gnu::always_inline]] inline R horner(const std::array<R, n>& c, R x)
{
    return hornerSteps(c, x, std::make_index_sequence<n - 1>{});
}

template <typename R>
[[gnu::always_inline]] inline R sinPoly(R r)
{
    const R r2 = r * r;
    return r + r * r2 * horner(Polynomials<R>::sinCoefficients, r2);
}

template <typename R>
[[gnu::always_inline]] inline R cosPoly(R r)
{
    const R r2 = r * r;
    return R(1) + r2 * horner(Polynomials<R>::cosCoefficients, r2);
}

// a reduced by the nearest multiple k of pi/2: the remainder r and k's low
// two bits, the quadrant.
template <typename R>
struct Reduced {
    R r;
    std::uint64_t quadrant;
};

template <typename R>
[[gnu::always_inline]] inline Reduced<R> reduce(R a)
{
    using C = Reduction<R>;
    const R shifted = a * C::twoOverPi + C::roundingShift;
    const R k = shifted - C::roundingShift;
    const R r = (((a - k * C::halfPi1) - k * C::halfPi2) - k * C::halfPi3) - k * C::halfPi4;
    // k's low bits are those of the x87 significand, stored first.
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    return {r, significand & 3};
}

// sin(q * pi/2 + r) from the polynomials of r.
template <typename R>
[[gnu::always_inline]] inline R sinInQuadrant(R r, std::uint64_t q)
{
    const R v = (q & 1) != 0 ? cosPoly(r) : sinPoly(r);
    return (q & 2) != 0 ? -v : v;
}

} // namespace detail

// Sine of an extended-precision argument: a is reduced by the nearest
// multiple k of pi/2, then the quadrant picks sin or cos of the remainder.
// For the arguments a trace meets (|a| below 2^31) it is accurate to a few
// units in the last place, and faster than both sinl and the x87 FSIN.
template <typename R>
inline IfExtended<R> sin(R a)
{
    const detail::Reduced<R> x = detail::reduce(a);
    return detail::sinInQuadrant(x.r, x.quadrant);
}

// Cosine with the same reduction and accuracy: cos a = sin(a + pi/2), one
// quadrant further on.
template <typename R>
inline IfExtended<R> cos(R a)
{
    const detail::Reduced<R> x = detail::reduce(a);
    return detail::sinInQuadrant(x.r, x.quadrant + 1);
}

// Truncates toward zero through a 64-bit integer and keeps the low 32 bits.
// The integer nearest v, rounded in the x87's own mode, is moved one toward
// zero where it lies beyond v: a conversion toward zero would switch the
// rounding mode twice, which costs more than the rest of a row.
template <typename R>
inline std::enable_if_t<isExtended<R>, std::int32_t> truncate(R v)
{
    constexpr R limit = scaled<R>(1, 62);
    if (!(v > -limit && v < limit))
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
    const std::int64_t nearest = roundToInt64(v);
    const R back = nearest;
    // Without branches: the sign of a deflection changes every few columns.
    const bool positive = v >= 0;
    const auto down = static_cast<std::int64_t>(positive & (back > v));
    const auto up = static_cast<std::int64_t>(!positive & (back < v));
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
