#pragma once

#include "wave/BitsOf.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace extended {

namespace soft {

__extension__ typedef unsigned __int128 Wide;

inline constexpr std::int32_t bias = 16383;
inline constexpr std::int32_t infiniteExponent = 0x7fff;
inline constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

constexpr int leadingZeros(std::uint64_t v) { return v == 0 ? 64 : __builtin_clzll(v); }

constexpr int leadingZeros(Wide v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? leadingZeros(high) : 64 + leadingZeros(static_cast<std::uint64_t>(v));
}

// v shifted right, with every bit shifted out kept in the lowest bit, so that
// rounding still sees that something lay below.
constexpr Wide shiftRightSticky(Wide v, int by)
{
    if (by <= 0)
        return v;
    if (by >= 128)
        return v != 0 ? 1 : 0;
    const bool lost = (v & ((Wide{1} << by) - 1)) != 0;
    return (v >> by) | static_cast<Wide>(lost);
}

// The 128-bit product of two 64-bit numbers from four products of their
// 32-bit halves: WebAssembly has no wide multiplication, and a product of
// 128-bit integers there is a call into the runtime. One form for every
// target, so that the tests against the x87 check the one that runs there.
struct Product {
    std::uint64_t high;
    std::uint64_t low;
};

constexpr Product multiplyWide(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t lowHalf = 0xffffffff;
    const std::uint64_t a0 = a & lowHalf, a1 = a >> 32;
    const std::uint64_t b0 = b & lowHalf, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Below 3 * 2^32: no carry is lost.
    const std::uint64_t middle = (p00 >> 32) + (p01 & lowHalf) + (p10 & lowHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & lowHalf)};
}

// (high 2^64) / divisor for high below the divisor and a divisor with its top
// bit set, in 64-bit divisions of 32-bit digits (Knuth's algorithm D):
// WebAssembly has no wide division, and a division of 128-bit integers is a
// call into the runtime there and elsewhere.
struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

constexpr Division divideWide(std::uint64_t high, std::uint64_t divisor)
{
    constexpr std::uint64_t digit = std::uint64_t{1} << 32;
    const std::uint64_t d1 = divisor >> 32;
    const std::uint64_t d0 = divisor & (digit - 1);
    // Each quotient digit estimated from the divisor's upper digit is at
    // most two too large.
    std::uint64_t q1 = high / d1;
    std::uint64_t rest = high - q1 * d1;
    while (q1 >= digit || q1 * d0 > (rest << 32)) {
        --q1;
        rest += d1;
        if (rest >= digit)
            break;
    }
    const std::uint64_t middle = (high << 32) - q1 * divisor;
    std::uint64_t q0 = middle / d1;
    rest = middle - q0 * d1;
    while (q0 >= digit || q0 * d0 > (rest << 32)) {
        --q0;
        rest += d1;
        if (rest >= digit)
            break;
    }
    return {(q1 << 32) | q0, (middle << 32) - q0 * divisor};
}

// x / y for significands with the top bit set: the quotient's leading 64
// bits, and bits below them that compare with one half as the rest of the
// quotient does and are zero only where it is; wide where x is not below y,
// the quotient then in [1, 2), else in (1/2, 1).
struct Quotient {
    std::uint64_t significand;
    std::uint64_t below;
    bool wide;
};

constexpr Quotient quotientOf(std::uint64_t x, std::uint64_t y)
{
    const bool wide = x >= y;
    const Division d = divideWide(wide ? x - y : x, y);
    if (wide)
        return {integerBit | (d.quotient >> 1), (d.quotient << 63) | static_cast<std::uint64_t>(d.remainder != 0), true};
    // The rest r / y against one half: r against y - r.
    const std::uint64_t other = y - d.remainder;
    const std::uint64_t below = d.remainder > other    ? integerBit | 1
                                : d.remainder == other ? integerBit
                                                       : static_cast<std::uint64_t>(d.remainder != 0);
    return {d.quotient, below, false};
}

} // namespace soft

// A number in the x87's 80-bit extended format, computed in software exactly
// as the x87 computes at 64-bit precision with rounding to nearest, ties to
// even: for targets whose `long double` is something else. Its memory is the
// x87's: the 64-bit significand with its explicit integer bit first, then
// the sign and the 15-bit exponent. Numbers are those the x87 itself makes
// (normal, denormal, zero, infinite, NaN); NaNs keep the x87's rules for
// which operand's payload passes on. Conversions from integers and doubles
// are exact, as loading them on the x87 is; `long double` itself is refused,
// since its meaning differs from one target to the next.
class SoftExtended {
public:
    constexpr SoftExtended() = default;

    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    constexpr SoftExtended(Integer i) // implicit and exact, as the x87 loads an integer
    {
        if constexpr (std::is_signed_v<Integer>) {
            const auto wide = static_cast<std::int64_t>(i);
            const std::uint64_t magnitude = wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
            *this = ofMagnitude(wide < 0, magnitude);
        } else {
            *this = ofMagnitude(false, static_cast<std::uint64_t>(i));
        }
    }

    constexpr SoftExtended(double d) // implicit and exact, as the x87 loads a double
    {
        const auto bits = bitsOf(d);
        const bool negative = (bits >> 63) != 0;
        const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7ff) {
            *this = fraction == 0 ? infinity(negative)
                                  : fromBits(soft::integerBit | soft::quietBit | (fraction << 11), sign(negative) | 0x7fff);
        } else if (exponent == 0) {
            // Zero, or a denormal double: fraction * 2^-1074, normal here.
            *this = fraction == 0 ? zero(negative) : normalized(negative, -1074 + 63, fraction);
        } else {
            *this = fromBits(soft::integerBit | (fraction << 11), sign(negative) | static_cast<std::uint16_t>(exponent - 1023 + soft::bias));
        }
    }

    SoftExtended(long double) = delete;

    static constexpr SoftExtended fromBits(std::uint64_t significand, std::uint16_t signExponent)
    {
        SoftExtended x;
        x.significand_ = significand;
        x.signExponent_ = signExponent;
        return x;
    }

    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t signExponent() const { return signExponent_; }

    // Rounded to nearest, ties to even, into the double's range (denormals
    // included; beyond it infinity).
    explicit constexpr operator double() const;
    // Toward zero; beyond the range, and for NaN and infinity, the lowest
    // value, as the x87 gives its "integer indefinite".
    explicit constexpr operator std::int64_t() const;
    explicit constexpr operator std::int32_t() const;

    constexpr bool isNaN() const { return exponentField() == soft::infiniteExponent && (significand_ << 1) != 0; }
    constexpr bool isInfinite() const { return exponentField() == soft::infiniteExponent && (significand_ << 1) == 0; }
    constexpr bool isZero() const { return significand_ == 0 && exponentField() != soft::infiniteExponent; }
    constexpr bool negative() const { return (signExponent_ >> 15) != 0; }

    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        a.signExponent_ ^= 0x8000;
        return a;
    }
    [[gnu::always_inline]] friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b, false); }
    [[gnu::always_inline]] friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, b, true); }
    [[gnu::always_inline]] friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return multiply(a, b); }
    [[gnu::always_inline]] friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return divide(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN())
            return false;
        return (a.isZero() && b.isZero()) || (a.significand_ == b.significand_ && a.signExponent_ == b.signExponent_);
    }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return less(a, b); }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return less(b, a); }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return less(a, b) || a == b; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return less(b, a) || a == b; }

    friend constexpr SoftExtended sqrt(SoftExtended a);
    friend constexpr SoftExtended fmod(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended floor(SoftExtended a);
    friend constexpr std::int64_t roundToInt64(SoftExtended a);
    friend constexpr std::int64_t roundAwayToInt64(SoftExtended a);

private:
    // A finite number as its sign, its exponent e and its significand m
    // with the top bit set (zero aside): the value is m 2^(e - 63).
    struct Parts {
        bool negative;
        std::int32_t exponent;
        std::uint64_t significand;
    };

    constexpr std::int32_t exponentField() const { return signExponent_ & 0x7fff; }
    static constexpr std::uint16_t sign(bool negative) { return negative ? 0x8000 : 0; }
    static constexpr SoftExtended zero(bool negative) { return fromBits(0, sign(negative)); }
    static constexpr SoftExtended infinity(bool negative) { return fromBits(soft::integerBit, sign(negative) | 0x7fff); }
    // The x87's answer to an invalid operation: the "real indefinite".
    static constexpr SoftExtended indefinite() { return fromBits(soft::integerBit | soft::quietBit, 0xffff); }
    constexpr SoftExtended quieted() const { return fromBits(significand_ | soft::quietBit, signExponent_); }
    // An exponent field that is neither 0 nor all ones with a clear integer
    // bit: a format the x87 refuses as an operand.
    constexpr bool unsupported() const
    {
        const std::int32_t e = exponentField();
        return e != 0 && (significand_ & soft::integerBit) == 0;
    }

    constexpr Parts parts() const
    {
        const std::int32_t field = exponentField();
        // A denormal (and a pseudo-denormal) has the exponent of field 1.
        const std::int32_t e = (field == 0 ? 1 : field) - soft::bias;
        const int shift = soft::leadingZeros(significand_);
        return {negative(), e - shift, significand_ << shift};
    }

    // m 2^(exponent - 63) exactly, m not zero.
    static constexpr SoftExtended normalized(bool negative, std::int32_t exponent, std::uint64_t m)
    {
        return roundAndPack(negative, exponent, static_cast<soft::Wide>(m) << 64);
    }

    // An integer's magnitude has at most 64 bits: exact, no rounding.
    static constexpr SoftExtended ofMagnitude(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return zero(false);
        const int shift = soft::leadingZeros(magnitude);
        return fromBits(magnitude << shift, sign(negative) | static_cast<std::uint16_t>(63 - shift + soft::bias));
    }

    // m 2^(exponent - 127) rounded to the format: to nearest, ties to even,
    // into the denormals below the smallest exponent, to infinity above.
    static constexpr SoftExtended roundAndPack(bool negative, std::int32_t exponent, soft::Wide m)
    {
        if (m == 0)
            return zero(negative);
        const int shift = soft::leadingZeros(m);
        m <<= shift;
        std::int32_t field = exponent - shift + soft::bias;
        if (field >= soft::infiniteExponent)
            return infinity(negative);
        if (field <= 0) {
            m = soft::shiftRightSticky(m, 1 - field);
            field = 0;
        }
        auto high = static_cast<std::uint64_t>(m >> 64);
        const auto low = static_cast<std::uint64_t>(m);
        constexpr std::uint64_t half = soft::integerBit;
        if (low > half || (low == half && (high & 1) != 0)) {
            ++high;
            if (high == 0) {
                high = soft::integerBit;
                ++field;
            } else if (field == 0 && (high & soft::integerBit) != 0) {
                field = 1; // a denormal rounded up to the smallest normal
            }
        }
        if (field >= soft::infiniteExponent)
            return infinity(negative);
        return fromBits(high, sign(negative) | static_cast<std::uint16_t>(field));
    }

    // The NaN that an operation with a NaN operand gives, by the x87's rules:
    // a quiet NaN before a signalling one, else the larger significand.
    static constexpr SoftExtended propagated(SoftExtended a, SoftExtended b)
    {
        if (!a.isNaN())
            return b.quieted();
        if (!b.isNaN())
            return a.quieted();
        const bool quietA = (a.significand_ & soft::quietBit) != 0;
        const bool quietB = (b.significand_ & soft::quietBit) != 0;
        if (quietA != quietB)
            return quietA ? a : b;
        return (b.significand_ > a.significand_ ? b : a).quieted();
    }

    static constexpr bool magnitudeBelow(const Parts& a, const Parts& b)
    {
        return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
    }

    // Both operands normal, the common case, which needs none of the checks
    // for special operands: the exponent neither 0 nor all ones, the integer
    // bit set.
    static constexpr bool bothNormal(SoftExtended a, SoftExtended b)
    {
        const auto fieldA = static_cast<std::uint32_t>(a.exponentField()) - 1;
        const auto fieldB = static_cast<std::uint32_t>(b.exponentField()) - 1;
        return fieldA < 0x7ffe && fieldB < 0x7ffe && ((a.significand_ & b.significand_) & soft::integerBit) != 0;
    }
    constexpr Parts normalParts() const { return {negative(), exponentField() - soft::bias, significand_}; }

    // The general paths as the inlined fast paths call them: out of line,
    // the numbers' bits passed and returned as 128-bit integers, sign and
    // exponent above the significand, since a structure there would be kept
    // in memory (WebAssembly) even where the call is not made.
    static constexpr soft::Wide packed(SoftExtended v)
    {
        return (static_cast<soft::Wide>(v.signExponent_) << 64) | v.significand_;
    }
    static constexpr SoftExtended ofPacked(soft::Wide v)
    {
        return fromBits(static_cast<std::uint64_t>(v), static_cast<std::uint16_t>(v >> 64));
    }
    [[gnu::noinline]] static constexpr soft::Wide addSpecialPacked(soft::Wide a, soft::Wide b, bool subtract)
    {
        return packed(addSpecial(ofPacked(a), ofPacked(b), subtract));
    }
    [[gnu::noinline]] static constexpr soft::Wide addNormalsExactly(soft::Wide a, soft::Wide b)
    {
        return packed(addParts(ofPacked(a).normalParts(), ofPacked(b).normalParts()));
    }
    [[gnu::noinline]] static constexpr soft::Wide multiplySpecialPacked(soft::Wide a, soft::Wide b)
    {
        return packed(multiplySpecial(ofPacked(a), ofPacked(b)));
    }
    [[gnu::noinline]] static constexpr soft::Wide roundAndPackPacked(bool negative, std::int32_t exponent, soft::Wide m)
    {
        return packed(roundAndPack(negative, exponent, m));
    }

    // The fast paths are inlined where they are used: a sine is some thirty
    // of them, and a call passes the operands through memory in WebAssembly.
    // They choose with selects rather than branches where the data decides
    // (which operand is larger, the signs, a carry, the rounding), since a
    // sine's operands change from one call to the next. Special operands,
    // and results beyond the normal range, go to the general paths, kept out
    // of line.
    [[gnu::always_inline]] static constexpr SoftExtended add(SoftExtended a, SoftExtended b, bool subtract)
    {
        if (bothNormal(a, b)) [[likely]]
            return addNormals(a, fromBits(b.significand_, b.signExponent_ ^ (subtract ? 0x8000 : 0)));
        return ofPacked(addSpecialPacked(packed(a), packed(b), subtract));
    }

    static constexpr SoftExtended addSpecial(SoftExtended a, SoftExtended b, bool subtract)
    {
        if (a.unsupported() || b.unsupported())
            return indefinite();
        if (a.isNaN() || b.isNaN())
            return propagated(a, b);
        if (subtract)
            b = -b;
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative())
                return indefinite();
            return a.isInfinite() ? a : b;
        }
        if (a.isZero() && b.isZero())
            return zero(a.negative() && b.negative());
        if (a.isZero())
            return b;
        if (b.isZero())
            return a;
        return addParts(a.parts(), b.parts());
    }

    // y's significand moved `apart` places right, in two 64-bit words: the
    // bits left in the place of x's significand, and those below it. Beyond
    // 64 places the bits below keep what falls further out as a sticky lowest
    // bit: with 63 bits above it, a sum or a difference rounds as with all of
    // them, and such a difference cancels at most one bit.
    struct Aligned {
        std::uint64_t high;
        std::uint64_t low;
    };
    [[gnu::always_inline]] static constexpr Aligned aligned(std::uint64_t m, std::uint32_t apart)
    {
        if (apart < 64) [[likely]]
            return {m >> apart, (m << (63 - apart)) << 1};
        if (apart == 64)
            return {0, m};
        if (apart < 128)
            return {0, (m >> (apart - 64)) | static_cast<std::uint64_t>((m << (128 - apart)) != 0)};
        return {0, 1};
    }

    // a + b for normal numbers: the larger significand with the smaller's
    // aligned to it in two words, added or (signs unlike) subtracted,
    // normalized and rounded.
    [[gnu::always_inline]] static constexpr SoftExtended addNormals(SoftExtended a, SoftExtended b)
    {
        const std::uint32_t fieldA = a.signExponent_ & 0x7fff;
        const std::uint32_t fieldB = b.signExponent_ & 0x7fff;
        const bool swap = fieldB > fieldA || (fieldB == fieldA && b.significand_ > a.significand_);
        const std::uint64_t x = swap ? b.significand_ : a.significand_;
        const std::uint64_t y = swap ? a.significand_ : b.significand_;
        const std::uint16_t signExponentX = swap ? b.signExponent_ : a.signExponent_;
        const std::uint32_t apart = swap ? fieldB - fieldA : fieldA - fieldB;
        const auto unlike = static_cast<std::uint64_t>((a.signExponent_ ^ b.signExponent_) >> 15);

        // x 2^64 + y and x 2^64 - y side by side, then the one the signs ask
        // for: a sum may carry out of the two words, a difference cannot.
        const Aligned aligned = SoftExtended::aligned(y, apart);
        const std::uint64_t sum = x + aligned.high;
        const auto carry = static_cast<std::uint64_t>(sum < x) & (unlike ^ 1);
        const std::uint64_t difference = x - aligned.high - static_cast<std::uint64_t>(aligned.low != 0);
        std::uint64_t high = unlike != 0 ? difference : sum;
        std::uint64_t low = unlike != 0 ? 0 - aligned.low : aligned.low;
        std::int32_t field = static_cast<std::int32_t>(signExponentX & 0x7fff);

        // A sum's carry: one place right, the lost bit kept as sticky.
        low = carry != 0 ? (low >> 1) | (low & 1) | (high << 63) : low;
        high = carry != 0 ? (high >> 1) | soft::integerBit : high;
        field += static_cast<std::int32_t>(carry);
        const bool negative = (signExponentX >> 15) != 0;
        // A difference that cancels the whole upper word (or is zero) is rare.
        if (high == 0) [[unlikely]]
            return ofPacked(addNormalsExactly(packed(a), packed(b)));
        // A difference that cancels n bits: n places left, exact for n > 1.
        const int shift = __builtin_clzll(high);
        high = (high << shift) | ((low >> 1) >> (63 - shift));
        low <<= shift;
        return roundNormalField(negative, field - shift, high, low);
    }

    // significand.below 2^(field - bias - 63), the significand's top bit set,
    // rounded to nearest, ties to even; results beyond the normal range go
    // through the general rounding.
    [[gnu::always_inline]] static constexpr SoftExtended roundNormalField(bool negative, std::int32_t field,
                                                                          std::uint64_t significand, std::uint64_t below)
    {
        if (static_cast<std::uint32_t>(field - 1) >= 0x7ffe) [[unlikely]]
            return ofPacked(roundAndPackPacked(negative, field - soft::bias, (static_cast<soft::Wide>(significand) << 64) | below));
        constexpr std::uint64_t half = soft::integerBit;
        significand += static_cast<std::uint64_t>(below > half) | (static_cast<std::uint64_t>(below == half) & significand & 1);
        if (significand == 0) [[unlikely]] {
            significand = soft::integerBit;
            if (++field == soft::infiniteExponent)
                return infinity(negative);
        }
        return fromBits(significand, sign(negative) | static_cast<std::uint16_t>(field));
    }

    static constexpr SoftExtended addParts(Parts x, Parts y)
    {
        if (magnitudeBelow(x, y)) {
            const Parts t = x;
            x = y;
            y = t;
        }
        // The larger with its top bit at 126, so that a carry fits.
        const soft::Wide large = static_cast<soft::Wide>(x.significand) << 63;
        const soft::Wide small = soft::shiftRightSticky(static_cast<soft::Wide>(y.significand) << 63, x.exponent - y.exponent);
        if (x.negative == y.negative)
            return roundAndPack(x.negative, x.exponent + 1, large + small);
        const soft::Wide difference = large - small;
        return difference == 0 ? zero(false) : roundAndPack(x.negative, x.exponent + 1, difference);
    }

    [[gnu::always_inline]] static constexpr SoftExtended multiply(SoftExtended a, SoftExtended b)
    {
        if (bothNormal(a, b)) [[likely]] {
            // The product of two normal significands has its top bit at 127 or 126.
            const soft::Product product = soft::multiplyWide(a.significand_, b.significand_);
            const auto shift = static_cast<int>(1 - (product.high >> 63));
            const std::uint64_t high = (product.high << shift) | ((product.low >> 63) & static_cast<std::uint64_t>(shift));
            const std::uint64_t low = product.low << shift;
            const std::int32_t field = a.exponentField() + b.exponentField() - soft::bias + 1 - shift;
            return roundNormalField(a.negative() != b.negative(), field, high, low);
        }
        return ofPacked(multiplySpecialPacked(packed(a), packed(b)));
    }

    static constexpr SoftExtended multiplySpecial(SoftExtended a, SoftExtended b)
    {
        if (a.unsupported() || b.unsupported())
            return indefinite();
        if (a.isNaN() || b.isNaN())
            return propagated(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isZero() || b.isZero())
                return indefinite();
            return infinity(negative);
        }
        if (a.isZero() || b.isZero())
            return zero(negative);
        return multiplyParts(a.parts(), b.parts());
    }

    static constexpr SoftExtended multiplyParts(const Parts& x, const Parts& y)
    {
        const soft::Product product = soft::multiplyWide(x.significand, y.significand);
        return roundAndPack(x.negative != y.negative, x.exponent + y.exponent + 1,
                            (static_cast<soft::Wide>(product.high) << 64) | product.low);
    }

    [[gnu::always_inline]] static constexpr SoftExtended divide(SoftExtended a, SoftExtended b)
    {
        if (bothNormal(a, b)) [[likely]] {
            const soft::Quotient q = soft::quotientOf(a.significand_, b.significand_);
            const std::int32_t field = a.exponentField() - b.exponentField() + soft::bias - (q.wide ? 0 : 1);
            return roundNormalField(a.negative() != b.negative(), field, q.significand, q.below);
        }
        return ofPacked(divideSpecialPacked(packed(a), packed(b)));
    }

    [[gnu::noinline]] static constexpr soft::Wide divideSpecialPacked(soft::Wide a, soft::Wide b)
    {
        return packed(divideSpecial(ofPacked(a), ofPacked(b)));
    }

    static constexpr SoftExtended divideSpecial(SoftExtended a, SoftExtended b)
    {
        if (a.unsupported() || b.unsupported())
            return indefinite();
        if (a.isNaN() || b.isNaN())
            return propagated(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.isInfinite())
            return b.isInfinite() ? indefinite() : infinity(negative);
        if (b.isInfinite())
            return zero(negative);
        if (b.isZero())
            return a.isZero() ? indefinite() : infinity(negative);
        if (a.isZero())
            return zero(negative);
        // Denormals, their significands normalized.
        const Parts x = a.parts();
        const Parts y = b.parts();
        const soft::Quotient q = soft::quotientOf(x.significand, y.significand);
        return roundAndPack(negative, x.exponent - y.exponent - (q.wide ? 0 : 1),
                            (static_cast<soft::Wide>(q.significand) << 64) | q.below);
    }

    static constexpr bool less(SoftExtended a, SoftExtended b)
    {
        if (a.isNaN() || b.isNaN() || (a.isZero() && b.isZero()))
            return false;
        if (a.negative() != b.negative())
            return a.negative();
        const bool below = a.exponentField() < b.exponentField()
                           || (a.exponentField() == b.exponentField() && a.significand_ < b.significand_);
        const bool same = a.exponentField() == b.exponentField() && a.significand_ == b.significand_;
        return !same && (a.negative() ? !below : below);
    }

    // The integer part's magnitude of a finite number below 2^63 in
    // magnitude, and the bits cut off below the point, left-aligned (for a
    // number below 1/2 only whether there were any, in the lowest bit).
    struct Whole {
        std::uint64_t magnitude;
        std::uint64_t fraction;
    };
    static constexpr Whole whole(const Parts& p)
    {
        if (p.exponent < -1)
            return {0, p.significand != 0 ? 1u : 0u};
        if (p.exponent == -1)
            return {0, p.significand};
        const int shift = 63 - p.exponent;
        if (shift == 0)
            return {p.significand, 0};
        return {p.significand >> shift, p.significand << (64 - shift)};
    }

    static constexpr std::int64_t signedOf(bool negative, std::uint64_t magnitude)
    {
        return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The x87's memory: the significand's eight bytes, then sign and exponent.
static_assert(std::is_trivially_copyable_v<SoftExtended> && std::is_standard_layout_v<SoftExtended>);
static_assert(sizeof(SoftExtended) >= 10 && alignof(SoftExtended) == alignof(std::uint64_t));

constexpr SoftExtended::operator double() const
{
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t infiniteDouble = std::uint64_t{0x7ff} << 52;
    const std::uint64_t signBit = static_cast<std::uint64_t>(negative()) << 63;
    if (unsupported())
        return doubleOf(~std::uint64_t{0} << 51); // the double's indefinite
    if (isNaN())
        return doubleOf(signBit | infiniteDouble | (((significand_ | soft::quietBit) >> 11) & fractionMask));
    if (isInfinite())
        return doubleOf(signBit | infiniteDouble);
    if (isZero())
        return doubleOf(signBit);
    const Parts p = parts();
    // The double's exponent field, and how far the significand moves right
    // to become the double's (further for a denormal double).
    std::int32_t field = p.exponent + 1023;
    int shift = 11;
    if (field <= 0) {
        shift += 1 - field;
        field = 0;
    }
    std::uint64_t kept = shift >= 64 ? 0 : p.significand >> shift;
    std::uint64_t rest = p.significand;
    std::uint64_t half = soft::integerBit;
    if (shift < 64) {
        rest = p.significand & ((std::uint64_t{1} << shift) - 1);
        half = std::uint64_t{1} << (shift - 1);
    } else if (shift > 64) {
        rest = 1; // below half of the smallest denormal
        half = 2;
    }
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    // A carry into bit 53, or for a denormal into bit 52, raises the exponent.
    if (field == 0) {
        if ((kept >> 52) != 0)
            field = 1;
    } else if ((kept >> 53) != 0) {
        kept >>= 1;
        ++field;
    }
    if (field >= 0x7ff)
        return doubleOf(signBit | infiniteDouble);
    return doubleOf(signBit | (static_cast<std::uint64_t>(field) << 52) | (kept & fractionMask));
}

constexpr SoftExtended::operator std::int64_t() const
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (exponentField() == soft::infiniteExponent || unsupported())
        return indefinite;
    if (isZero())
        return 0;
    const Parts p = parts();
    // 2^63 and beyond; -2^63 itself is the indefinite value too.
    if (p.exponent >= 63)
        return indefinite;
    return signedOf(p.negative, whole(p).magnitude);
}

constexpr SoftExtended::operator std::int32_t() const
{
    constexpr std::int32_t indefinite = std::numeric_limits<std::int32_t>::min();
    const auto wide = static_cast<std::int64_t>(*this);
    if (wide < indefinite || wide > std::numeric_limits<std::int32_t>::max())
        return indefinite;
    return static_cast<std::int32_t>(wide);
}

// The square root, rounded to nearest: the integer root of the significand,
// moved up to 128 bits with an even exponent, and the remainder to round it.
constexpr SoftExtended sqrt(SoftExtended a)
{
    if (a.unsupported())
        return SoftExtended::indefinite();
    if (a.isNaN())
        return a.quieted();
    if (a.isZero())
        return a;
    if (a.negative())
        return SoftExtended::indefinite();
    if (a.isInfinite())
        return a;
    const SoftExtended::Parts p = a.parts();
    // a = n 2^(e - 63 - 63 - odd) with n = m 2^(63 + odd) in [2^126, 2^128).
    const int odd = (p.exponent & 1) != 0 ? 1 : 0;
    soft::Wide n = static_cast<soft::Wide>(p.significand) << (63 + odd);
    soft::Wide root = 0;
    for (soft::Wide bit = soft::Wide{1} << 126; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    // The root is never a tie: (r + 1/2)^2 is no integer.
    auto r = static_cast<std::uint64_t>(root);
    std::int32_t exponent = (p.exponent - odd) / 2;
    if (n > root) {
        ++r;
        if (r == 0) {
            r = soft::integerBit;
            ++exponent;
        }
    }
    return SoftExtended::fromBits(r, static_cast<std::uint16_t>(exponent + soft::bias));
}

// The exact remainder of a / b with the sign of a, as fmod and the x87's FPREM.
constexpr SoftExtended fmod(SoftExtended a, SoftExtended b)
{
    if (a.unsupported() || b.unsupported())
        return SoftExtended::indefinite();
    if (a.isNaN() || b.isNaN())
        return SoftExtended::propagated(a, b);
    if (a.isInfinite() || b.isZero())
        return SoftExtended::indefinite();
    if (b.isInfinite() || a.isZero())
        return a;
    const SoftExtended::Parts x = a.parts();
    const SoftExtended::Parts y = b.parts();
    if (SoftExtended::magnitudeBelow(x, y))
        return a;
    soft::Wide r = x.significand;
    for (std::int32_t step = x.exponent - y.exponent;; --step) {
        if (r >= y.significand)
            r -= y.significand;
        if (step == 0)
            break;
        r <<= 1;
    }
    return SoftExtended::roundAndPack(x.negative, y.exponent + 64, r);
}

constexpr SoftExtended floor(SoftExtended a)
{
    if (a.unsupported())
        return SoftExtended::indefinite();
    if (a.isNaN())
        return a.quieted();
    if (a.isInfinite() || a.isZero())
        return a;
    const SoftExtended::Parts p = a.parts();
    if (p.exponent >= 63)
        return a;
    const SoftExtended::Whole w = SoftExtended::whole(p);
    if (!p.negative)
        return w.magnitude == 0 ? SoftExtended::zero(false) : SoftExtended::ofMagnitude(false, w.magnitude);
    return SoftExtended::ofMagnitude(true, w.magnitude + (w.fraction != 0 ? 1 : 0));
}

// To the nearest integer, ties to even, as the x87 stores an integer in its
// own rounding; beyond the range the lowest value.
constexpr std::int64_t roundToInt64(SoftExtended a)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (a.exponentField() == soft::infiniteExponent || a.unsupported())
        return indefinite;
    if (a.isZero())
        return 0;
    const SoftExtended::Parts p = a.parts();
    if (p.exponent >= 63)
        return indefinite;
    const SoftExtended::Whole w = SoftExtended::whole(p);
    const bool up = w.fraction > soft::integerBit || (w.fraction == soft::integerBit && (w.magnitude & 1) != 0);
    const std::uint64_t magnitude = w.magnitude + (up ? 1 : 0);
    if (magnitude >= soft::integerBit)
        return indefinite; // 2^63, or -2^63, which is the same value
    return SoftExtended::signedOf(p.negative, magnitude);
}

// To the nearest integer, ties away from zero, as llroundl.
constexpr std::int64_t roundAwayToInt64(SoftExtended a)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (a.exponentField() == soft::infiniteExponent || a.unsupported())
        return indefinite;
    if (a.isZero())
        return 0;
    const SoftExtended::Parts p = a.parts();
    if (p.exponent >= 63)
        return indefinite;
    const SoftExtended::Whole w = SoftExtended::whole(p);
    const std::uint64_t magnitude = w.magnitude + (w.fraction >= soft::integerBit ? 1 : 0);
    if (magnitude >= soft::integerBit)
        return indefinite;
    return SoftExtended::signedOf(p.negative, magnitude);
}

constexpr SoftExtended fabs(SoftExtended a) { return a.negative() ? -a : a; }

} // namespace extended
