/*
 * Builds a 16-bit mono WAV file in memory: a 44-byte header, then the clamped and rounded samples.
 * The writer appends to the vector, so the order of the calls is the order of the fields.
 */
#include "wave/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace wave {

namespace {

class LittleEndian {
public:
    explicit LittleEndian(std::vector<std::uint8_t>& bytes)
        : bytes_(bytes)
    {
    }

    void text(std::string_view four)
    {
        for (const char c : four)
            bytes_.push_back(static_cast<std::uint8_t>(c));
    }
    void u16(std::uint32_t value) { put(value, 2); }
    void u32(std::uint32_t value) { put(value, 4); }

private:
    void put(std::uint32_t value, int count)
    {
        // Low byte first whatever the host's byte order: 48000, hex BB80, goes out as 80 BB 00 00.
        for (int i = 0; i < count; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t>& bytes_;
};

constexpr std::uint32_t headerBytes = 44;
constexpr std::uint32_t bytesPerSample = 2;

} // namespace

std::int16_t pcm16(float sample)
{
    // Clamping first keeps the scaled value within 16 bits: 1 gives 32767 and -1 gives -32767.
    const float scaled = std::clamp(sample, -1.0F, 1.0F) * 32767.0F;
    return static_cast<std::int16_t>(std::lround(scaled));
}

// RIFF with one "fmt " chunk (PCM, mono) and one "data" chunk.
std::vector<std::uint8_t> wavFile(std::span<const float> samples, std::int32_t rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(headerBytes + dataBytes);
    LittleEndian out(bytes);
    out.text("RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 bytes: 480 samples give 36 +
    // 960 = 996.
    out.u32(headerBytes - 8 + dataBytes);
    out.text("WAVE");
    out.text("fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(1); // one channel
    out.u32(static_cast<std::uint32_t>(rate));
    out.u32(static_cast<std::uint32_t>(rate) * bytesPerSample);
    out.u16(bytesPerSample);
    out.u16(16);
    out.text("data");
    out.u32(dataBytes);
    for (const float sample : samples)
        out.u16(static_cast<std::uint16_t>(pcm16(sample)));
    return bytes;
}

} // namespace wave
