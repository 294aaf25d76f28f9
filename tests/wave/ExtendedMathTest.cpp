#include "ExtendedSineReference.h"
#include "ExtendedTestSupport.h"
#include "wave/ExtendedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The sine and the cosine stay within a few units in the last place of the
// exact values, from zero up to the largest arguments a trace meets,
// including those just beside multiples of pi/2, where the reduction cancels
// most digits.
TEST(ExtendedSine, SineAndCosineAgreeWithTheReferenceToTheLastBits)
{
    const extended::Real tolerance = real(0x1p-60L); // 8 units of the last place of 1
    for (const SineReference& r : sineReferences) {
        const extended::Real a = real(r.argument);
        EXPECT_LE(extended::fabs(extended::sin(a) - real(r.sine)), tolerance) << static_cast<double>(r.argument);
        EXPECT_LE(extended::fabs(extended::cos(a) - real(r.cosine)), tolerance) << static_cast<double>(r.argument);
    }
    EXPECT_EQ(extended::cos(extended::Real(0)), extended::Real(1));
}

TEST(ExtendedConstants, TwoPiIsTheNearestExtendedValue)
{
    EXPECT_EQ(extended::twoPi, real(0xc90fdaa22168c235p-61L));
    EXPECT_EQ(extended::pi, real(0xc90fdaa22168c235p-62L));
}

TEST(ExtendedSine, KeepsItsSignAndExactZero)
{
    EXPECT_EQ(extended::sin(extended::Real(0)), extended::Real(0));
    for (const long double a : {0.1L, 2.0L, 7.0L, 1e9L + 0.5L})
        EXPECT_EQ(extended::sin(-real(a)), -extended::sin(real(a)));
}

// The value rounded to nearest even at 64 significant bits: itself where
// long double is the x87's; where it is wider (WebAssembly's 113 bits), a
// neighbour or a product here would otherwise carry bits that the traces'
// number never holds.
long double sixtyFourBits(long double v)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    const int shift = 63 - std::ilogb(v);
    return std::ldexp(std::nearbyint(std::ldexp(v, shift)), -shift);
}

// Truncation toward zero keeps the low 32 bits of the 64-bit integer, as a
// conversion does: beside whole numbers, halves, zero of either sign, beyond
// 32 bits, at the edge of the fast path and past it.
TEST(ExtendedTruncate, IsTheConversionTowardZeroWrappedTo32Bits)
{
    const auto converted = [](long double v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
    };
    std::vector<long double> values{0.0L, -0.0L, 0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 0x1p31L, -0x1p31L,
                                    0x1p32L + 3.75L, -0x1p32L - 3.75L, 0x1p62L - 1, -0x1p62L + 1, 0x1p62L,
                                    -0x1p62L, 0x1p62L + 4096, -0x1p62L - 4096};
    for (const long double whole : {1.0L, 7.0L, 59.0L, 100.0L, 200.0L, 2147483647.0L, 4294967296.0L}) {
        for (const long double sign : {1.0L, -1.0L}) {
            const long double v = sign * whole;
            values.insert(values.end(), {v, std::nextafter(v, 0.0L), std::nextafter(v, 2 * v)});
        }
    }
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> deflection(-250, 250);
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<long double>(deflection(random)) * (1 + 0x1p-60L * (i % 7)));
    for (const long double value : values) {
        const long double v = sixtyFourBits(value);
        ASSERT_EQ(extended::truncate(real(v)), converted(v)) << static_cast<double>(v);
    }
}

} // namespace
