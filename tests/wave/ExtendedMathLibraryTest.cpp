#include "ExtendedTestSupport.h"
#include "wave/ExtendedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The sine and the cosine stay within a few units in the last place of the
// C library's sinl and cosl (themselves within one), from zero up to the
// largest arguments a trace meets, including those just beside multiples of
// pi/2, where the reduction cancels most digits.
TEST(ExtendedSine, SineAndCosineAgreeWithTheCLibraryToTheLastBits)
{
    constexpr long double tolerance = 0x1p-60L; // 8 units of the last place of 1
    const long double halfPi = std::acos(-1.0L) / 2;
    const long double arguments[] = {0.0L, 1e-30L, -0.5L, 0.785398L, 1.0L, 3.0L, -12.5L, 1000.25L, 1e6L / 3, 123456789.125L,
                                     -1.85e9L, 2147483647.0L / 1.159L + 12.5L};
    const struct {
        const char* name;
        long double (*ours)(long double);
        long double (*library)(long double);
    } functions[] = {{"sin", [](long double a) { return hardwareOf(extended::sin(real(a))); }, std::sin},
                     {"cos", [](long double a) { return hardwareOf(extended::cos(real(a))); }, std::cos}};
    for (const auto& f : functions) {
        for (const long double a : arguments)
            EXPECT_NEAR(f.ours(a), f.library(a), tolerance) << f.name << " " << static_cast<double>(a);
        for (std::int64_t k = 1; k < (std::int64_t{1} << 31); k = k * 7 + 3) {
            const long double nearMultiple = static_cast<long double>(k) * halfPi;
            for (const long double a : {nearMultiple, std::nextafter(nearMultiple, 0.0L), -nearMultiple})
                EXPECT_NEAR(f.ours(a), f.library(a), tolerance) << f.name << " k " << k;
        }
        for (long double a = -1.9e9L; a < 1.9e9L; a += 9.87654321e6L)
            ASSERT_NEAR(f.ours(a), f.library(a), tolerance) << f.name << " " << static_cast<double>(a);
    }
}

// Rounding half away from zero, as the probe's readouts take it, is glibc's
// llroundl: at halves, just beside them, and at the edges of the range.
TEST(ExtendedRounding, HalfAwayFromZeroIsTheCLibrarys)
{
    std::vector<long double> values{0.0L, -0.0L, 0x1p62L, -0x1p63L + 1, 0x1p63L - 1, 0x1p63L - 0.5L - 0.5L};
    for (long double whole = 0; whole < 3000; whole += 1.0L + whole / 3)
        for (const long double v : {whole + 0.5L, whole - 0.5L})
            for (const long double w : {v, std::nextafter(v, 0.0L), std::nextafter(v, 1e30L)})
                values.insert(values.end(), {w, -w});
    for (const long double v : values)
        EXPECT_EQ(extended::roundAwayToInt64(v), std::llroundl(v)) << static_cast<double>(v);
}

} // namespace
