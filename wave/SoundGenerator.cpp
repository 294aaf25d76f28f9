#include "wave/SoundGenerator.h"

#include "wave/Motion.h"

#include <cmath>
#include <numbers>

namespace wave {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// Thetas closer than this continue a tone: far above the rounding of a
// tick's phase step, far below anything an ear could tell.
constexpr double sameTheta = 1e-6;

double angleBetween(double a, double b)
{
    const double d = std::remainder(a - b, twoPi);
    return std::fabs(d);
}

} // namespace

double SoundGenerator::phaseAt(const Tone& tone, std::int64_t start, std::int64_t sample) const
{
    const double seconds = static_cast<double>(sample - start) / soundRate;
    return tone.theta + twoPi * tone.frequency * seconds;
}

// The new tones continue the old when each has the same amplitude and
// frequency and, at the next sample, the same phase.
bool SoundGenerator::continues(const Voice& now, const Voice& next) const
{
    for (std::size_t i = 0; i < next.tones.size(); ++i) {
        const Tone& before = now.tones[i];
        const Tone& after = next.tones[i];
        if (before.amplitude != after.amplitude || before.frequency != after.frequency)
            return false;
        if (before.amplitude != 0
            && angleBetween(phaseAt(before, now.start, sample_), phaseAt(after, next.start, sample_)) > sameTheta)
            return false;
    }
    return true;
}

void SoundGenerator::setTick(const SoundTick& tick, double secondsAgo)
{
    carrier_ = tick.carrier;
    Voice next{tick.tones, sample_ - std::llround(secondsAgo * soundRate)};
    // The tick's thetas brought to the next sample, so that a voice starts
    // there and its phases stay small.
    for (Tone& tone : next.tones)
        tone.theta = std::remainder(phaseAt(tone, next.start, sample_), twoPi);
    next.start = sample_;
    Voice& latest = pending_ ? *pending_ : current_;
    if (continues(latest, next))
        latest = next;
    else if (fading())
        pending_ = next;
    else
        startFade(next);
}

void SoundGenerator::startFade(const Voice& next)
{
    old_ = current_;
    current_ = next;
    fade_ = 0;
}

double SoundGenerator::voiceSample(const Voice& voice, double carrier, std::int64_t sample) const
{
    double sum = 0;
    for (const Tone& tone : voice.tones)
        if (tone.amplitude != 0)
            sum += tone.amplitude * std::cos(carrier + phaseAt(tone, voice.start, sample));
    return sum;
}

void SoundGenerator::render(std::span<float> out)
{
    const double carrierStep = static_cast<double>(carrier_) / soundRate;
    for (float& value : out) {
        if (fade_ == rampSamples && pending_) {
            startFade(*pending_);
            pending_.reset();
        }
        const double carrier = twoPi * carrierCycles_;
        double sum = voiceSample(current_, carrier, sample_);
        if (fade_ < rampSamples) {
            // A raised cosine from the old voice to the new.
            const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * fade_ / rampSamples);
            sum = g * sum + (1 - g) * voiceSample(old_, carrier, sample_);
            ++fade_;
        }
        value = static_cast<float>(sum * gain);
        carrierCycles_ += carrierStep;
        carrierCycles_ -= std::floor(carrierCycles_);
        ++sample_;
    }
}

std::vector<float> renderTicks(WaveState s, std::int32_t direction, std::int32_t x0, Trace heard,
                               std::int32_t carrier, std::int32_t ticks)
{
    SoundGenerator generator;
    std::vector<float> samples(static_cast<std::size_t>(ticks) * samplesPerTick);
    for (std::int32_t k = 0; k < ticks; ++k) {
        if (k > 0)
            tick(s, direction);
        generator.setTick(probeSound(s, direction, x0, heard, carrier));
        generator.render(std::span(samples).subspan(static_cast<std::size_t>(k) * samplesPerTick, samplesPerTick));
    }
    return samples;
}

} // namespace wave
