/*
 * Renders samples as the output reads them, while addTick() hands the generator new tones on the
 * window's own clock. rendered_ ties the two clocks together: readData() advances it, and
 * addTick() measures each tick against it.
 */
#include "physics/SoundStream.h"

#include "wave/WavFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr qint64 bytesPerSample = 2;

} // namespace

SoundStream::SoundStream(QObject* parent)
    : QIODevice(parent)
{
}

void SoundStream::restart()
{
    generator_ = {};
    rendered_ = 0;
    origin_ = 0;
    ticks_ = -1;
}

void SoundStream::addTick(const wave::SoundTick& tick)
{
    ++ticks_;
    // With origin_ 0, the fourth tick has ticks_ 3 and is due at sample 1440; if 1920 are
    // rendered, it is 480 samples or 10 ms old. A negative value means the tick is still ahead.
    std::int64_t ago = rendered_ - (origin_ + ticks_ * wave::samplesPerTick);
    if (ticks_ == 0 || std::llabs(ago) > largestDrift) {
        origin_ += ago;
        ago = 0;
    }
    generator_.setTick(tick, static_cast<double>(ago) / wave::soundRate);
}

// The sound never ends: there is always a second's worth to read.
qint64 SoundStream::bytesAvailable() const { return wave::soundRate * bytesPerSample + QIODevice::bytesAvailable(); }

qint64 SoundStream::readData(char* data, qint64 maxSize)
{
    const auto count = static_cast<std::size_t>(maxSize / bytesPerSample);
    // Kept between reads: the sink pulls every few milliseconds.
    samples_.resize(count);
    generator_.render(samples_);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int16_t value = wave::pcm16(samples_[i]);
        std::memcpy(data + i * bytesPerSample, &value, sizeof value);
    }
    rendered_ += static_cast<std::int64_t>(count);
    return static_cast<qint64>(count) * bytesPerSample;
}

qint64 SoundStream::writeData(const char*, qint64) { return -1; }
