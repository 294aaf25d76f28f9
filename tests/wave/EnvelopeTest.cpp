#include "wave/Setup.h"
#include "wave/Envelope.h"
#include "wave/Parameters.h"
#include "wave/Traces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

using namespace wave;

namespace {

// Any settings, any offsets (also those where x + shift wraps), any merge
// mode: the resulting trace stays within its envelope of the moment, give or
// take the one row that the last bits can flip where the sum meets it.
TEST(Envelope, HoldsTheResultingTraceAtEveryColumnForRandomSettings)
{
    std::mt19937 random(20240610);
    std::uniform_int_distribution<std::int32_t> amplitude(wave::amplitudeRange.minimum, wave::amplitudeRange.maximum),
        wavelength(wave::wavelengthRange.minimum, wave::wavelengthRange.maximum),
        phase(wave::phaseRange.minimum, wave::phaseRange.maximum),
        mode(wave::baselinesRange.minimum, wave::baselinesRange.maximum),
        shift(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    int touching = 0;
    for (int i = 0; i < 10'000; ++i) {
        WaveState s{};
        params1(s, amplitude(random), wavelength(random), phase(random));
        params2(s, amplitude(random), wavelength(random), phase(random));
        merge(s, mode(random));
        s.shift1 = shift(random);
        s.shift2 = shift(random);
        for (std::int32_t x = 0; x <= lastSample; ++x) {
            const EnvelopeRows band = envelopeRows(s, x);
            const std::int32_t r = rowv(s, x);
            ASSERT_TRUE(r >= band.upper - 1 && r <= band.lower + 1)
                << "setting " << i << " x " << x << " row " << r << " band " << band.upper << " " << band.lower;
            touching += r == band.upper || r == band.lower;
        }
    }
    EXPECT_GT(touching, 100'000) << "the band is tight: the trace meets it often";
}

TEST(Envelope, BandIsTruncatedLikeTheRows)
{
    const struct {
        double amplitude;
        std::int32_t upper, lower;
    } cases[] = {{0.0, 411, 411}, {0.999, 411, 411}, {1.0, 410, 412}, {119.9, 292, 530}};
    for (const auto& c : cases) {
        const EnvelopeRows band = bandRows(411, c.amplitude);
        EXPECT_EQ(band.upper, c.upper) << static_cast<double>(c.amplitude);
        EXPECT_EQ(band.lower, c.lower) << static_cast<double>(c.amplitude);
    }
}

} // namespace
