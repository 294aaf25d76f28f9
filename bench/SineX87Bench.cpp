// The traces' sine on the x87 against the C library's sinl and the x87 FSIN
// instruction: the time of one sine near zero and near 2 x 10^9; and over a
// sweep of the arguments that traces meet, how many truncated deflections
// (amplitude 100) and how many last bits differ. Only where long double is
// the x87's format.
#include "wave/ExtendedMath.h"
#include "wave/Traces.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

long double fsin(long double a)
{
    long double result;
    __asm__("fsin" : "=t"(result) : "0"(a));
    return result;
}

long double librarySin(long double a) { return std::sin(a); }

long double hardwareSin(long double a) { return extended::sin(a); }

// The traces' number as the x87's long double, bit for bit.
long double hardwareOf(extended::Real v)
{
    long double h = 0;
    std::memcpy(&h, &v, 10);
    return h;
}

template <typename R, R (*Sine)(R)>
void BM_X87Sine(benchmark::State& state)
{
    R a = R(static_cast<double>(state.range(0)) + 0.25);
    const R step = R(0.01);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sine(a));
        a += step;
    }
}

// Arguments as the traces make them: columns 0 ... 993 at offsets spread over
// the whole 32-bit range, divisors 0.1 ... 150 and phases of eighths.
template <long double (*Sine)(long double)>
void BM_RowsUnlikeOurs(benchmark::State& state)
{
    std::int64_t rows = 0;
    std::int64_t unlikeRows = 0;
    std::int64_t unlikeBits = 0;
    for (auto _ : state) {
        rows = unlikeRows = unlikeBits = 0;
        for (std::int64_t shift = -2'147'483'000; shift < 2'147'483'000; shift += 21'474'836)
            for (const int setting : {1, 7, 100, 133, 400, 1500})
                for (std::int32_t x = 0; x <= 993; x += 7) {
                    wave::WaveState s{};
                    s.div1 = setting / 10.0;
                    s.phase1 = (setting % 8) / 8.0;
                    s.shift1 = static_cast<std::int32_t>(shift);
                    const long double a = hardwareOf(wave::argument1(s, x));
                    const long double ours = extended::sin(a);
                    const long double theirs = Sine(a);
                    ++rows;
                    unlikeRows += extended::truncate(ours * 100) != extended::truncate(theirs * 100);
                    unlikeBits += ours != theirs;
                }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows unlike ours"] = static_cast<double>(unlikeRows);
    state.counters["values unlike ours"] = static_cast<double>(unlikeBits);
}

} // namespace

BENCHMARK(BM_X87Sine<long double, hardwareSin>)->Arg(0)->Arg(2'000'000'000);
BENCHMARK(BM_X87Sine<long double, librarySin>)->Arg(0)->Arg(2'000'000'000);
BENCHMARK(BM_X87Sine<long double, fsin>)->Arg(0)->Arg(2'000'000'000);
BENCHMARK(BM_RowsUnlikeOurs<librarySin>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsUnlikeOurs<fsin>)->Iterations(1)->Unit(benchmark::kMillisecond);
