// The software type of the x87 format against the x87 itself: every
// operation on many operands of every kind, bit for bit, and the traces' sine
// and rows over the sine benchmark's sweep. The checker is run once on a
// candidate that truncates instead of rounding, and must find it out.
#include "ExtendedTestSupport.h"
#include "wave/ExtendedMath.h"
#include "wave/TraceArithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Soft = extended::SoftExtended;

// Fewer operands where every operation is instrumented.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int operandsPerKind = 20'000;
#else
constexpr int operandsPerKind = 250'000;
#endif

long double fromParts(bool negative, std::uint32_t field, std::uint64_t significand)
{
    return hardwareOf(Soft::fromBits(significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)));
}

// The 80 bits of a number: ten bytes, the padding aside.
struct Bits {
    std::uint64_t significand;
    std::uint16_t signExponent;
    bool operator==(const Bits&) const = default;
};

Bits bitsOf(long double v)
{
    const Soft s = softOf(v);
    return {s.significand(), s.signExponent()};
}

std::string describe(long double v)
{
    const Bits b = bitsOf(v);
    std::ostringstream out;
    out << std::hex << b.signExponent << ':' << b.significand << std::dec << " (" << static_cast<double>(v) << ')';
    return out.str();
}

// Operands of every kind the traces and the x87 know, as pairs.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::vector<std::pair<long double, long double>> pairs(int perKind)
    {
        std::vector<std::pair<long double, long double>> all;
        all.reserve(static_cast<std::size_t>(perKind) * kinds);
        for (int kind = 0; kind < kinds; ++kind)
            for (int i = 0; i < perKind; ++i)
                all.push_back(pair(kind));
        return all;
    }

private:
    static constexpr int kinds = 11;

    std::uint64_t bits() { return random_(); }
    bool coin() { return (random_() & 1) != 0; }
    int upTo(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    long double normal(int fieldFrom, int fieldTo)
    {
        const auto field = static_cast<std::uint32_t>(fieldFrom + upTo(fieldTo - fieldFrom + 1));
        return fromParts(coin(), field, bits() | (std::uint64_t{1} << 63));
    }
    long double nearOne() { return normal(16383 - 70, 16383 + 70); }
    // The significand's last place of v.
    static long double ulp(long double v)
    {
        const Bits b = bitsOf(v);
        const auto field = static_cast<std::uint32_t>(b.signExponent & 0x7fff);
        return field > 63 ? fromParts(false, field - 63, std::uint64_t{1} << 63) : fromParts(false, 0, 1);
    }

    long double special()
    {
        const long double values[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.5L, 0x1p62L, -0x1p62L, 0x1p63L, -0x1p63L,
                                      0x1p63L - 1, -0x1p63L + 1, 0x1p64L, 0x1p31L, -0x1p31L, 0x1p31L - 1,
                                      std::numeric_limits<long double>::denorm_min(),
                                      std::numeric_limits<long double>::min(),
                                      std::numeric_limits<long double>::max(),
                                      -std::numeric_limits<long double>::max(),
                                      std::numeric_limits<long double>::infinity(),
                                      -std::numeric_limits<long double>::infinity(),
                                      fromParts(false, 0, bits() >> 1),            // a denormal
                                      fromParts(coin(), 0x7fff, (std::uint64_t{3} << 62) | (bits() >> 2)), // quiet NaN
                                      fromParts(coin(), 0x7fff, (std::uint64_t{1} << 63) | (bits() >> 3) | 1)}; // signalling
        return values[upTo(static_cast<int>(std::size(values)))];
    }

    std::pair<long double, long double> pair(int kind)
    {
        switch (kind) {
        case 0: return {nearOne(), nearOne()};
        case 1: { // as the traces make them: arguments, deflections, amplitudes
            const long double argument = static_cast<long double>(static_cast<std::int32_t>(bits()))
                                             / static_cast<long double>(0.1 + upTo(1500) / 10.0)
                                         + upTo(101) / 8.0L;
            const long double deflection = std::sin(argument) * upTo(101);
            return {coin() ? argument : deflection, coin() ? static_cast<long double>(upTo(101)) : deflection};
        }
        case 2: { // a sum exactly halfway between two neighbours, or near it
            const long double a = nearOne();
            const long double b = ulp(a) * (2 * upTo(4) + 1) / 2 * (coin() ? 1 : -1) * (upTo(8) == 0 ? 1.0000001L : 1);
            return {a, b};
        }
        case 3: { // products of 33-bit odd numbers: 65 bits, halfway, or 66
            const auto odd = [&] { return static_cast<long double>((bits() >> 31) | 1 | (std::uint64_t{1} << 32)); };
            return {std::ldexp(odd(), upTo(80) - 40), std::ldexp(odd(), upTo(80) - 40) * (coin() ? 1 : -1)};
        }
        case 4: { // cancellation: neighbours, or equal to the last few bits
            const long double a = nearOne();
            const Bits b = bitsOf(a);
            const auto delta = static_cast<std::uint64_t>(upTo(1 << 20));
            const std::uint64_t significand = coin() ? b.significand - delta : b.significand + delta;
            const std::uint32_t field = (b.signExponent & 0x7fff) + static_cast<std::uint32_t>(upTo(3)) - 1;
            return {a, fromParts(coin(), field, significand | (std::uint64_t{1} << 63))};
        }
        case 5: { // carries and borrows across powers of two
            const long double power = std::ldexp(1.0L, upTo(130) - 65) * (coin() ? 1 : -1);
            const long double allOnes = fromParts(coin(), static_cast<std::uint32_t>(16383 + upTo(130) - 65),
                                                  ~std::uint64_t{0} - static_cast<std::uint64_t>(upTo(16)));
            const long double small = ulp(allOnes) * (1 + upTo(4)) / 2;
            return coin() ? std::pair{allOnes, coin() ? small : -small} : std::pair{power, ulp(power) * (coin() ? 0.5L : -0.25L)};
        }
        case 6: return {special(), coin() ? special() : nearOne()};
        case 7: // denormals, and results that fall into them
            return {coin() ? fromParts(coin(), 0, bits() >> (1 + upTo(63))) : normal(1, 80),
                    coin() ? normal(16383 - 80, 16383 + 80) : fromParts(coin(), 0, bits() >> 1)};
        case 8: // near the top of the range and near the double's limits
            return {coin() ? normal(0x7fff - 80, 0x7ffe) : normal(16383 - 1100, 16383 - 1000),
                    coin() ? normal(16383 - 80, 16383 + 80) : normal(16383 + 1000, 16383 + 1100)};
        case 9: return {normal(1, 0x7ffe), normal(1, 0x7ffe)};
        default: return apartByBoundary();
        }
    }

    // Where the sums' fast path changes its ways: operands 0, 1, 62 to 66 and
    // 126 to 130 places apart, so that the smaller one's bits fall across the
    // two words or wholly below them; significands of a power of two (a
    // difference that borrows below it), all ones (a sum that carries), ties
    // and their neighbours (the bits far below zero or not); differences
    // that cancel the whole upper word or fall below the normal range.
    std::pair<long double, long double> apartByBoundary()
    {
        const std::uint64_t top = std::uint64_t{1} << 63;
        const auto significand = [&] {
            switch (upTo(5)) {
            case 0: return top;
            case 1: return ~std::uint64_t{0};
            case 2: return top | (std::uint64_t{1} << upTo(63));
            case 3: return top | ((bits() >> upTo(64)) << upTo(64)); // low bits zero, or nearly
            default: return bits() | top;
            }
        };
        const int aparts[] = {0, 1, 62, 63, 64, 65, 66, 126, 127, 128, 129, 130};
        const int apart = aparts[upTo(static_cast<int>(std::size(aparts)))];
        // Fields low enough for a cancelling difference to leave the normal
        // range, or anywhere else.
        const int field = upTo(4) == 0 ? 1 + upTo(140) : 16383 - 70 + upTo(141);
        const std::uint64_t x = significand();
        // Beside x, to cancel: x itself, or x with a few of its last bits changed.
        const std::uint64_t y = apart <= 1 && coin() ? (x ^ static_cast<std::uint64_t>(upTo(1 << 12))) | top : significand();
        const long double large = fromParts(coin(), static_cast<std::uint32_t>(field + apart), x);
        const long double small = fromParts(coin(), static_cast<std::uint32_t>(field), y);
        return coin() ? std::pair{large, small} : std::pair{small, large};
    }

    std::mt19937_64 random_;
};

struct Report {
    long checked = 0;
    long mismatches = 0;
    std::string first;
};

// The checker: a candidate against the x87's own result, bit for bit.
Report check(const std::vector<std::pair<long double, long double>>& operands,
             const std::function<long double(long double, long double)>& candidate,
             const std::function<long double(long double, long double)>& x87)
{
    Report report;
    for (const auto& [a, b] : operands) {
        const long double expected = x87(a, b);
        const long double got = candidate(a, b);
        ++report.checked;
        if (!(bitsOf(got) == bitsOf(expected))) {
            if (report.mismatches++ == 0)
                report.first = describe(a) + ", " + describe(b) + ": " + describe(got) + " instead of " + describe(expected);
        }
    }
    return report;
}

const std::vector<std::pair<long double, long double>>& operands()
{
    static const std::vector<std::pair<long double, long double>> all = Operands(20270103).pairs(operandsPerKind);
    return all;
}

Soft s(long double v) { return softOf(v); }

// The x87's results, kept from being folded or moved by the compiler.
[[gnu::noinline]] long double x87Add(long double a, long double b) { return a + b; }
[[gnu::noinline]] long double x87Subtract(long double a, long double b) { return a - b; }
[[gnu::noinline]] long double x87Multiply(long double a, long double b) { return a * b; }
[[gnu::noinline]] long double x87Divide(long double a, long double b) { return a / b; }

struct Operation {
    const char* name;
    std::function<long double(long double, long double)> soft;
    std::function<long double(long double, long double)> x87;
};

std::vector<Operation> arithmetic()
{
    return {{"+", [](long double a, long double b) { return hardwareOf(s(a) + s(b)); }, x87Add},
            {"-", [](long double a, long double b) { return hardwareOf(s(a) - s(b)); }, x87Subtract},
            {"*", [](long double a, long double b) { return hardwareOf(s(a) * s(b)); }, x87Multiply},
            {"/", [](long double a, long double b) { return hardwareOf(s(a) / s(b)); }, x87Divide}};
}

TEST(SoftExtended, ArithmeticIsTheX87sBitForBit)
{
    for (const Operation& op : arithmetic()) {
        const Report r = check(operands(), op.soft, op.x87);
        EXPECT_EQ(r.mismatches, 0) << op.name << " in " << r.checked << ", first " << r.first;
    }
}

// The x87's results under truncation toward zero: a candidate with a wrong
// rounding, worked out in one go, since switching the mode can be slow.
std::vector<long double> truncated(long double (*operation)(long double, long double))
{
    std::vector<long double> results;
    results.reserve(operands().size());
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    for (const auto& [a, b] : operands())
        results.push_back(operation(a, b));
    std::fesetround(mode);
    return results;
}

TEST(SoftExtended, TheCheckerFindsARoundingThatTruncates)
{
    const struct {
        const char* name;
        long double (*x87)(long double, long double);
    } cases[] = {{"+", x87Add}, {"-", x87Subtract}, {"*", x87Multiply}, {"/", x87Divide}};
    for (const auto& c : cases) {
        const std::vector<long double> results = truncated(c.x87);
        std::size_t next = 0;
        const Report r = check(operands(), [&](long double, long double) { return results[next++]; }, c.x87);
        EXPECT_GT(r.mismatches, r.checked / 10) << c.name;
    }
}

TEST(SoftExtended, SquareRootFloorAndRemainderAreTheX87s)
{
    const std::vector<Operation> unary = {
        {"sqrt", [](long double a, long double) { return hardwareOf(extended::sqrt(s(a))); },
         [](long double a, long double) { return std::sqrt(a); }},
        {"sqrt |a|", [](long double a, long double) { return hardwareOf(extended::sqrt(extended::fabs(s(a)))); },
         [](long double a, long double) { return std::sqrt(std::fabs(a)); }},
        {"floor", [](long double a, long double) { return hardwareOf(extended::floor(s(a))); },
         [](long double a, long double) { return std::floor(a); }},
        {"-a", [](long double a, long double) { return hardwareOf(-s(a)); }, [](long double a, long double) { return -a; }},
    };
    for (const Operation& op : unary) {
        const Report r = check(operands(), op.soft, op.x87);
        EXPECT_EQ(r.mismatches, 0) << op.name << " in " << r.checked << ", first " << r.first;
    }
    // The remainder as the sound takes it, of arguments by 2 pi, and of
    // operands a few hundred binary places apart at most.
    std::vector<std::pair<long double, long double>> near;
    for (const auto& [a, b] : operands())
        if (std::isfinite(a) && std::isfinite(b)
            && (a == 0 || b == 0 || std::abs(std::int64_t{std::ilogb(a)} - std::ilogb(b)) < 300))
            near.push_back({a, b});
    for (const auto& [a, b] : operands())
        if (std::isfinite(a) && std::fabs(a) < 0x1p40L)
            near.push_back({a, hardwareOf(extended::twoPiOf<Soft>)});
    const Report r = check(
        near, [](long double a, long double b) { return hardwareOf(extended::fmod(s(a), s(b))); },
        [](long double a, long double b) { return std::fmod(a, b); });
    EXPECT_EQ(r.mismatches, 0) << "fmod in " << r.checked << ", first " << r.first;
}

TEST(SoftExtended, ComparisonsAreTheX87s)
{
    long mismatches = 0;
    std::string first;
    for (const auto& [a, b] : operands()) {
        const Soft x = s(a), y = s(b);
        const bool ours[] = {x == y, x != y, x < y, x <= y, x > y, x >= y};
        const bool x87[] = {a == b, a != b, a < b, a <= b, a > b, a >= b};
        for (int i = 0; i < 6; ++i)
            if (ours[i] != x87[i] && mismatches++ == 0)
                first = describe(a) + " against " + describe(b) + ", comparison " + std::to_string(i);
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// Conversions: to double and the integers from every operand; from doubles
// and integers of every kind.
TEST(SoftExtended, ConversionsAreTheX87s)
{
    long mismatches = 0;
    std::string first;
    // The description is made for the first mismatch only.
    const auto note = [&](bool same, const auto& what) {
        if (!same && mismatches++ == 0)
            first = what();
    };
    std::vector<long double> values;
    for (const auto& [a, b] : operands()) {
        values.push_back(a);
        values.push_back(b);
    }
    for (const long double v : values) {
        const Soft x = s(v);
        const double d = static_cast<double>(v);
        note(extended::bitsOf(static_cast<double>(x)) == extended::bitsOf(d), [&] { return "to double " + describe(v); });
        note(bitsOf(hardwareOf(Soft(d))) == bitsOf(static_cast<long double>(d)), [&] { return "from double " + describe(v); });
        if (std::isfinite(v) && std::fabs(v) < 0x1p63L) {
            note(static_cast<std::int64_t>(x) == static_cast<std::int64_t>(v), [&] { return "to int64 " + describe(v); });
            note(extended::roundToInt64(x) == __builtin_llrintl(v), [&] { return "llrint " + describe(v); });
            note(extended::roundAwayToInt64(x) == extended::roundAwayToInt64(v), [&] { return "llround " + describe(v); });
            note(extended::truncate(x) == extended::truncate(v), [&] { return "truncate " + describe(v); });
        }
        if (std::isfinite(v) && std::fabs(v) < 0x1p31L)
            note(static_cast<std::int32_t>(x) == static_cast<std::int32_t>(v), [&] { return "to int32 " + describe(v); });
        const auto i64 = static_cast<std::int64_t>(softOf(v).significand() ^ (softOf(v).signExponent() * 0x9e3779b97f4a7c15ULL));
        const auto i64Small = i64 >> (i64 & 63);
        for (const std::int64_t i : {i64, i64Small})
            note(bitsOf(hardwareOf(Soft(i))) == bitsOf(static_cast<long double>(i)), [&] { return "from int64 " + std::to_string(i); });
        const auto i32 = static_cast<std::int32_t>(i64Small);
        note(bitsOf(hardwareOf(Soft(i32))) == bitsOf(static_cast<long double>(i32)), [&] { return "from int32 " + std::to_string(i32); });
        const auto u64 = static_cast<std::uint64_t>(i64);
        note(bitsOf(hardwareOf(Soft(u64))) == bitsOf(static_cast<long double>(u64)), [&] { return "from uint64 " + std::to_string(u64); });
    }
    // Every double kind: random bits cover normals, denormals, NaNs and both
    // infinities at their edges too.
    std::mt19937_64 random(7);
    for (int i = 0; i < operandsPerKind; ++i) {
        const std::uint64_t bits = random() >> (random() % 2 == 0 ? 0 : random() % 64);
        const double d = extended::doubleOf(bits ^ (i % 4 == 0 ? std::uint64_t{1} << 63 : 0));
        note(bitsOf(hardwareOf(Soft(d))) == bitsOf(static_cast<long double>(d)), [&] { return "from double bits " + std::to_string(bits); });
    }
    for (const std::int64_t i : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                 std::int64_t{0}, std::int64_t{-1}})
        note(bitsOf(hardwareOf(Soft(i))) == bitsOf(static_cast<long double>(i)), [&] { return "from int64 " + std::to_string(i); });
    EXPECT_EQ(mismatches, 0) << first;
}

// Beyond the range, and for NaN and infinity, every conversion to an integer
// gives the lowest value, as the x87's "integer indefinite".
TEST(SoftExtended, ConversionsBeyondTheRangeGiveTheIndefiniteInteger)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    for (const long double v : {0x1p63L, -0x1p64L, 0x1p100L, std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_EQ(static_cast<std::int64_t>(s(v)), indefinite) << describe(v);
        EXPECT_EQ(extended::roundToInt64(s(v)), indefinite) << describe(v);
        EXPECT_EQ(extended::roundAwayToInt64(s(v)), indefinite) << describe(v);
        EXPECT_EQ(extended::roundAwayToInt64(v), indefinite) << describe(v);
        EXPECT_EQ(static_cast<std::int32_t>(s(v)), std::numeric_limits<std::int32_t>::min()) << describe(v);
    }
    EXPECT_EQ(static_cast<std::int64_t>(s(-0x1p63L)), indefinite) << "-2^63 is itself the lowest value";
    EXPECT_EQ(extended::roundToInt64(s(0x1p63L - 0.5L)), indefinite) << "rounds up to 2^63";
    EXPECT_EQ(static_cast<std::int32_t>(s(0x1p31L)), std::numeric_limits<std::int32_t>::min());
}

// The traces' arithmetic on the sweep of the sine benchmark: arguments as the
// traces make them at offsets over the whole 32-bit range, their sines and
// cosines, the deflections, their truncated rows and the rows of their sum.
TEST(SoftExtended, TheTracesSineAndRowsAreTheX87sOverTheSineSweep)
{
    long values = 0;
    long mismatches = 0;
    std::string first;
    for (std::int64_t shift = -2'147'483'000; shift < 2'147'483'000; shift += 21'474'836)
        for (const int setting : {1, 7, 100, 133, 400, 1500})
            for (std::int32_t x = 0; x <= 993; x += 7) {
                const double div = setting / 10.0;
                const double phase = (setting % 8) / 8.0;
                const auto shifted = static_cast<std::int32_t>(shift);
                const std::int32_t amplitude = setting % 101;
                const long double a = wave::argumentIn<long double>(x, shifted, div, phase);
                const Soft as = wave::argumentIn<Soft>(x, shifted, div, phase);
                const long double p = wave::deflectionIn<long double>(x, shifted, amplitude, div, phase);
                const Soft ps = wave::deflectionIn<Soft>(x, shifted, amplitude, div, phase);
                const long double q = wave::deflectionIn<long double>(x, shifted ^ 0x5555, 100 - amplitude, div * 1.5, 0.75);
                const Soft qs = wave::deflectionIn<Soft>(x, shifted ^ 0x5555, 100 - amplitude, div * 1.5, 0.75);
                const bool same = bitsOf(hardwareOf(as)) == bitsOf(a)
                                  && bitsOf(hardwareOf(extended::sin(as))) == bitsOf(extended::sin(a))
                                  && bitsOf(hardwareOf(extended::cos(as))) == bitsOf(extended::cos(a))
                                  && bitsOf(hardwareOf(ps)) == bitsOf(p) && extended::truncate(ps) == extended::truncate(p)
                                  && extended::truncate(ps + qs) == extended::truncate(p + q);
                ++values;
                if (!same && mismatches++ == 0)
                    first = "shift " + std::to_string(shift) + ", setting " + std::to_string(setting) + ", x "
                            + std::to_string(x);
            }
    EXPECT_GT(values, 170'000);
    EXPECT_EQ(mismatches, 0) << first;
}

} // namespace
