#pragma once

#include "wave/ProbeSound.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wave {

// Renders the probe's sound at 48 kHz from the ticks it is given. Between
// ticks every tone's phase advances sample by sample at its own frequency,
// so the tone has no steps at the rate of the ticks. A tick that continues
// the tones as they sound (the motion going on, nothing set anew) changes
// nothing; any other (a new setting, the probe moved, Stop or Start, a step
// of Fw or Rev) fades from the old tones to the new ones over a few
// milliseconds, so that no sample jumps from the one before. New tones that
// come while a fade runs wait for its end.
class SoundGenerator {
public:
    // Samples of a fade from one set of tones to another: 4 ms.
    static constexpr std::int32_t rampSamples = 192;
    // A sample is the sum in pixel rows times this: both amplitudes at
    // their largest, 100 rows each, reach 1 and no more.
    static constexpr double gain = 1.0 / 200;

    // The tones of a new tick, which took place secondsAgo before the next
    // sample to render (negative: that far ahead of it).
    void setTick(const SoundTick& tick, double secondsAgo = 0);
    // The next samples, in [-1, 1].
    void render(std::span<float> out);

    // Whether a fade to new tones runs or waits to run.
    bool fading() const { return fade_ < rampSamples || pending_; }

private:
    // A set of tones and the sample at which their thetas hold.
    struct Voice {
        std::array<Tone, 2> tones{};
        std::int64_t start = 0;
    };

    double phaseAt(const Tone& tone, std::int64_t start, std::int64_t sample) const;
    bool continues(const Voice& now, const Voice& next) const;
    void startFade(const Voice& next);
    double voiceSample(const Voice& voice, double carrier, std::int64_t sample) const;

    Voice old_;
    Voice current_;
    // New tones that came while a fade ran; the next fade goes to them.
    std::optional<Voice> pending_;
    std::int32_t fade_ = rampSamples; // samples of the fade done
    std::int32_t carrier_ = defaultCarrier;
    double carrierCycles_ = 0; // the carrier's phase in cycles, in [0, 1)
    std::int64_t sample_ = 0;  // the next sample to render
};

// The sound of ticks that follow the state as the window's timer moves it,
// from the state as it is: what would be heard over the next ticks.
std::vector<float> renderTicks(WaveState s, std::int32_t direction, std::int32_t x0, Trace heard,
                               std::int32_t carrier, std::int32_t ticks);

} // namespace wave
