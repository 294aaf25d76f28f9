#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wave {

// A sample in [-1, 1] as 16-bit PCM, rounded, values beyond clamped.
std::int16_t pcm16(float sample);

// A mono WAV file, 16-bit PCM at the given rate, of the samples, as bytes.
std::vector<std::uint8_t> wavFile(std::span<const float> samples, std::int32_t rate);

} // namespace wave
