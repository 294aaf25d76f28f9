// The probe's sound rendered from the model: its envelope, beats, nodes,
// fades and the WAV file that holds it.
#include "tests/support/SoundAnalysis.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/ProbeSound.h"
#include "wave/Scenario.h"
#include "wave/SoundGenerator.h"
#include "wave/StandingWave.h"
#include "wave/Timing.h"
#include "wave/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

using namespace wave;
using namespace sound_analysis;

namespace {

// Renders the probe's sound from wave states and measures the samples against the same model's own
// figures. A scenario's set-up becomes a WaveState; then renderTicks makes all the samples at
// once, or a test does it step by step: tick moves the state on, probeSound reads it at a column,
// setTick hands the result to the generator and render writes the samples. The generator carries
// its voices from one block to the next, so a test that looks for jumps keeps one generator
// throughout. The WAV test stands apart and reads the file's bytes back by hand.
constexpr std::int32_t x0 = 321;
constexpr double secondsPerTick = 1.0 / ticksPerSecond;


// The state a set-up gives once the window has applied it: offsets at 0.
WaveState stateOf(const Setup& setup)
{
    // Zeroed first, so that whatever the calls below leave alone starts at 0.
    WaveState s{};
    params1(s, setup.wave1.amplitude, setup.wave1.wavelength, setup.wave1.phase);
    params2(s, setup.wave2.amplitude, setup.wave2.wavelength, setup.wave2.phase);
    merge(s, setup.baselines);
    setSpeed1(s, setup.wave1.speed);
    setSpeed2(s, setup.wave2.speed);
    s.running = setup.running ? 1 : 0;
    return s;
}

// Samples back in pixel rows, as the model measures loudness.
std::vector<double> envelopeInRows(const std::vector<float>& samples, std::int32_t carrier)
{
    // One value for each tick, since the spacing passed is samplesPerTick.
    std::vector<double> rows = envelope(samples, carrier, soundRate, samplesPerTick);
    // The generator scales rows by gain to reach sample values; dividing undoes that, so
    // tolerances in the tests are in pixel rows.
    for (double& r : rows)
        r /= SoundGenerator::gain;
    return rows;
}

// At every tick the loudness heard is |A1 e^(i theta1) + A2 e^(i theta2)| of
// the model at that tick.
class SoundEnvelope : public ::testing::TestWithParam<ScenarioKind> {};

TEST_P(SoundEnvelope, IsTheModelsLoudnessAtEveryTick)
{
    const Scenario& chosen = scenario(GetParam());
    WaveState s = stateOf(chosen.setup);
    const std::int32_t direction = chosen.setup.direction;
    constexpr std::int32_t ticks = 300;
    // The rendering leaves s where it was, so the loop below can walk the same ticks again from
    // the start.
    const std::vector<float> samples = renderTicks(s, direction, x0, Trace::Result, defaultCarrier, ticks);
    const std::vector<double> heard = envelopeInRows(samples, defaultCarrier);
    double loudest = 0;
    // The state is advanced before each comparison: heard[0] belongs to the state after one tick,
    // heard[1] to that after two. The silence from which the sound fades in is therefore not
    // compared.
    for (std::int32_t k = 1; k < ticks - 1; ++k) {
        tick(s, direction);
        const double expected = loudness(probeSound(s, direction, x0, Trace::Result));
        loudest = std::max(loudest, expected);
        ASSERT_NEAR(heard[static_cast<std::size_t>(k - 1)], expected, 0.5) << "tick " << k;
    }
    // Guards against an empty success: silence would match a model that is silent too.
    EXPECT_GT(loudest, 30);
}

INSTANTIATE_TEST_SUITE_P(SetUps, SoundEnvelope,
                         ::testing::Values(ScenarioKind::Beats, ScenarioKind::Standing, ScenarioKind::DifferentAmplitudes, ScenarioKind::SameDirectionDifferentSpeeds,
                                           ScenarioKind::Constructive));

// The beats heard have the period that the probe window prints.
class SoundBeats : public ::testing::TestWithParam<ScenarioKind> {};

TEST_P(SoundBeats, HaveTheProbeWindowsBeatPeriod)
{
    const Scenario& chosen = scenario(GetParam());
    const WaveState s = stateOf(chosen.setup);
    // Only scenarios that have a beat can be listed for this suite, since value() throws on an
    // empty result.
    const double printed = timing(s).beat.value().seconds;
    const std::vector<float> samples = renderTicks(s, chosen.setup.direction, x0, Trace::Result, defaultCarrier, 1000);
    // The search is kept to 30 % either side of the printed frequency: for a printed period of 2
    // s, from 0.35 to 0.65 Hz. Half or twice the beat lies outside it, and the check below then
    // asks for 0.1 %, here 2 ms.
    const double heard = 1 / beatFrequency(envelopeInRows(samples, defaultCarrier), secondsPerTick,
                                           0.7 / printed, 1.3 / printed);
    EXPECT_NEAR(heard, printed, printed * 0.001);
}

INSTANTIATE_TEST_SUITE_P(SetUps, SoundBeats, ::testing::Values(ScenarioKind::Beats, ScenarioKind::SameDirectionDifferentSpeeds));

TEST(Sound, StandingWaveIsSilentAtANodeAndLoudestAtAnAntinode)
{
    const Scenario& chosen = scenario(ScenarioKind::Standing);
    const WaveState s = stateOf(chosen.setup);
    const StandingWave standing = standingWave(s, chosen.setup.direction).value();
    // Takes the RMS of a long rendering at one column; the state is const, so both calls start
    // from the same moment.
    const auto level = [&](std::int32_t column) {
        const std::vector<float> samples = renderTicks(s, chosen.setup.direction, column, Trace::Result,
                                                       defaultCarrier, 300);
        // The first tick is left out because the sound fades in from silence there and would lower
        // the level.
        return rms(std::span(samples).subspan(samplesPerTick));
    };
    const double antinode = level(standing.antinodes.front());
    // At an antinode the amplitudes add up to 120 rows, and a sine's RMS is its amplitude over the
    // square root of 2.
    EXPECT_NEAR(antinode, 120 * SoundGenerator::gain / std::numbers::sqrt2, 0.002);
    // A limit rather than exact silence, since the probe stands on a whole column and the node may
    // lie beside it.
    EXPECT_LT(decibels(level(standing.nodes.front()) / antinode), -50);
}

TEST(Sound, OneWaveAloneIsASteadyTone)
{
    const Scenario& beats = scenario(ScenarioKind::Beats);
    // A copy for the third case, where the whole sum is heard and still only wave 1 may sound.
    WaveState alone = stateOf(beats.setup);
    setSpeed2(alone, 0); // what does not move makes no sound
    const struct {
        const char* what;
        WaveState state;
        Trace heard;
        double amplitude;
    } cases[] = {
        {"wave 1 heard", stateOf(beats.setup), Trace::One, 60},
        {"wave 2 heard", stateOf(beats.setup), Trace::Two, 60},
        {"wave 2 standing", alone, Trace::Result, 60},
    };
    for (const auto& c : cases) {
        const std::vector<float> samples = renderTicks(c.state, beats.setup.direction, x0, c.heard, 330, 200);
        // A second wave leaking in would make the envelope beat, so every value is held to the
        // amplitude, not just their mean.
        for (const double e : envelopeInRows(samples, 330))
            ASSERT_NEAR(e, c.amplitude, 0.3) << c.what;
    }
}

TEST(Sound, StopIsSilenceAndStartBringsItBack)
{
    const Scenario& beats = scenario(ScenarioKind::Beats);
    WaveState s = stateOf(beats.setup);
    s.running = 0;
    // One generator serves both halves, so the restart has to come out of the silence rendered
    // before it.
    SoundGenerator generator;
    std::vector<float> samples(samplesPerTick);
    for (int k = 0; k < 5; ++k) {
        tick(s, beats.setup.direction);
        generator.setTick(probeSound(s, beats.setup.direction, x0, Trace::Result));
        generator.render(samples);
        // Exactly zero, with no tolerance: even the first tick, where a new generator would fade
        // in, must add nothing.
        for (const float sample : samples)
            ASSERT_EQ(sample, 0.0F);
    }
    s.running = 1;
    std::vector<float> started;
    for (int k = 0; k < 3; ++k) {
        // The first block after the start sounds the state as it stands; two more ticks follow, so
        // s ends at the state of the third block.
        if (k > 0)
            tick(s, beats.setup.direction);
        generator.setTick(probeSound(s, beats.setup.direction, x0, Trace::Result));
        started.resize(started.size() + samplesPerTick);
        // The span is taken anew after each resize, which may move the storage.
        generator.render(std::span(started).last(samplesPerTick));
    }
    // Measured where the third block begins, well past the fade of the first, and compared with
    // the state that block was given.
    EXPECT_NEAR(envelopeAt(started, defaultCarrier, soundRate, 2 * samplesPerTick) / SoundGenerator::gain,
                loudness(probeSound(s, beats.setup.direction, x0, Trace::Result)), 0.5);
}

TEST(Sound, LoudestSumReachesFullScaleWithoutClipping)
{
    // Two equal waves in step in the same direction: the rows add to 100 + 100 = 200 at every
    // column and tick, the most these amplitudes can give.
    const WaveState s = stateOf({{100, 300, 0, 2}, {100, 300, 0, 2}, sameDirection, 0});
    const std::vector<float> samples = renderTicks(s, sameDirection, x0, Trace::Result, 880, 100);
    float largest = 0;
    for (const float sample : samples)
        largest = std::max(largest, std::fabs(sample));
    EXPECT_LE(largest, 1.0F);
    // With the limit above, this pins the gain: 200 rows must come to nearly 1, so a gain that is
    // merely low enough fails.
    EXPECT_GT(largest, 0.999F);
}

// Every kind of change while the sound plays fades; no sample jumps further
// than a steady tone of the loudest settings moves in one sample, plus what
// the fade itself adds.
TEST(Sound, NoClickAcrossChanges)
{
    // These variables are captured by reference below, so the changes add up: each starts from
    // what the ones before it left, and their order matters.
    WaveState s = stateOf(scenario(ScenarioKind::Beats).setup);
    std::int32_t direction = sameDirection;
    std::int32_t column = x0;
    std::int32_t carrier = defaultCarrier;
    Trace heard = Trace::Result;
    // Whether each change fades: a new carrier keeps every tone's phase and
    // only moves its pitch, which the carrier's running phase makes smooth.
    const struct {
        const char* what;
        std::function<void()> change;
        bool fades;
    } changes[] = {
        {"start of the sound", [] {}, true},
        {"amplitude 1 to 100", [&] { params1(s, 100, 100, 0); }, true},
        {"probe moved", [&] { column += 200; }, true},
        {"stop", [&] { s.running = 0; }, true},
        {"start", [&] { s.running = 1; }, true},
        {"Fw", [&] { Fw(s, direction); }, true},
        {"Rev", [&] { Rev(s, direction); }, true},
        {"direction", [&] { direction = towardsEachOther; }, true},
        {"wavelength and phase 2", [&] { params2(s, 100, 20, 50); }, true},
        {"speed 2", [&] { setSpeed2(s, 11); }, true},
        {"carrier", [&] { carrier = 880; }, false},
        {"wave 1 alone", [&] { heard = Trace::One; }, true},
        {"wave 2 alone", [&] { heard = Trace::Two; }, true},
        {"amplitude 2 to 0", [&] { params2(s, 0, 20, 50); }, true},
    };
    SoundGenerator generator;
    std::vector<float> samples;
    double fastest = 0;
    // All samples go into one vector, so the steps across the joins between blocks and changes are
    // measured too.
    for (const auto& c : changes) {
        c.change();
        for (int k = 0; k < 30; ++k) {
            tick(s, direction);
            const SoundTick sound = probeSound(s, direction, column, heard, carrier);
            generator.setTick(sound);
            // Asked after setTick and before render. From k = 1 on it must be false, so a fade has
            // to end within one tick's samples and an unchanged tick must not begin another.
            EXPECT_EQ(generator.fading(), k == 0 && c.fades) << c.what << ", tick " << k;
            // The highest pitch over the whole run, a tone's frequency being counted from the
            // carrier.
            for (const Tone& tone : sound.tones)
                fastest = std::max(fastest, carrier + tone.frequency);
            samples.resize(samples.size() + samplesPerTick);
            generator.render(std::span(samples).last(samplesPerTick));
        }
    }
    // A sine of amplitude 1 moves at most 2 pi f / rate in one sample: about 0.115 for 880 Hz at
    // 48000.
    const double steady = 2 * std::numbers::pi * fastest / soundRate; // both amplitudes 100: full scale 1
    // A raised-cosine fade over 4 ms between two voices of full scale adds
    // at most 2 pi / 192 per sample; a hard switch could jump by 2.
    const double fade = 0.035;
    EXPECT_LT(largestStep(samples), steady + fade);
    // The upper limit alone would also pass for silence or a very faint sound.
    EXPECT_GT(largestStep(samples), 0.5 * steady);
}

// A probe dragged while the ticks come closer together than a fade lasts,
// some with no sample between them: each new tick waits for the fade before,
// and no sample jumps.
TEST(Sound, NoClickWhileTheProbeIsDraggedFasterThanAFade)
{
    WaveState s = stateOf({{100, 40, 0, 7}, {100, 60, 0, 5}, towardsEachOther, 0});
    SoundGenerator generator;
    std::vector<float> samples;
    double fastest = 0;
    // Samples rendered after each tick, in turn. A fade lasts 192 samples, and the first six
    // blocks hold only 40 + 100 + 7 = 147, so a fade begun at the first is still running when the
    // 300 arrive; zeros put several ticks at the same sample.
    const std::int32_t blocks[] = {40, 0, 100, 0, 0, 7, 300};
    for (int k = 0; k < 300; ++k) {
        tick(s, towardsEachOther);
        // The probe moves 3 columns a tick, so no tick simply continues the one before.
        const SoundTick sound = probeSound(s, towardsEachOther, 100 + 3 * k, Trace::Result);
        for (const Tone& tone : sound.tones)
            fastest = std::max(fastest, defaultCarrier + tone.frequency);
        generator.setTick(sound);
        samples.resize(samples.size() + static_cast<std::size_t>(blocks[k % 7]));
        generator.render(std::span(samples).last(static_cast<std::size_t>(blocks[k % 7])));
    }
    // Both amplitudes are 100, so the bound is again a full-scale tone's step plus the fade's
    // share.
    EXPECT_LT(largestStep(samples), 2 * std::numbers::pi * fastest / soundRate + 0.035);
}

// Ticks that reach the generator between its blocks, as a sound device pulls
// them, continue the tones as long as each says how long ago it happened.
TEST(Sound, TicksBetweenBlocksContinueTheTones)
{
    WaveState s = stateOf(scenario(ScenarioKind::Beats).setup);
    SoundGenerator generator;
    std::vector<float> block;
    std::int64_t rendered = 0;
    const std::int32_t blocks[] = {300, 700, 480, 1000, 100, 900, 360};
    for (int k = 0; k < 40; ++k) {
        if (k > 0)
            tick(s, sameDirection);
        // Tick k belongs at sample k * samplesPerTick. The value is positive when the rendering
        // has already passed that moment and negative when it has not reached it yet; the first
        // tick gives 0.
        const double ago = static_cast<double>(rendered - std::int64_t{k} * samplesPerTick) / soundRate;
        generator.setTick(probeSound(s, sameDirection, x0, Trace::Result), ago);
        // Only the first tick fades, out of silence. A later fade would mean that the generator
        // took a tick for a jump, its phases not meeting those already sounding. The samples
        // themselves are not examined here.
        EXPECT_EQ(generator.fading(), k == 0) << "tick " << k;
        block.resize(static_cast<std::size_t>(blocks[k % 7]));
        generator.render(block);
        rendered += blocks[k % 7];
    }
}

TEST(WavFile, HeaderAndSamples)
{
    const std::vector<float> samples{0.0F, 0.5F, -0.5F, 1.0F, -1.0F, 2.0F, -3.0F};
    const std::vector<std::uint8_t> bytes = wavFile(samples, soundRate);
    // A 44-byte header and two bytes a sample, here 44 + 14 = 58. It stops the test on failure,
    // since the reads below index without a check.
    ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
    const auto u32 = [&](std::size_t at) {
        // Little-endian. The top byte is widened to unsigned before its shift, as a byte of 128 or
        // more would not fit an int there.
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    const auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    const auto text = [&](std::size_t at) { return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4); };
    EXPECT_EQ(text(0), "RIFF");
    // The RIFF size leaves out its own tag and the size field: 58 - 8 = 50.
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(text(8), "WAVE");
    EXPECT_EQ(text(12), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 48000u);
    // Bytes a second: 48000 samples of 2 bytes.
    EXPECT_EQ(u32(28), 96000u);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(text(36), "data");
    EXPECT_EQ(u32(40), 2 * samples.size());
    // The scale is 32767 and rounds: 0.5 gives 16383.5, stored as 16384. Values beyond 1 are held
    // at the ends, so 2 and -3 become 32767 and -32767, and -32768 does not occur.
    const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), expected[i]) << i;
}

} // namespace
