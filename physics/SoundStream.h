#pragma once

#include "wave/SoundGenerator.h"

#include <QIODevice>

#include <cstdint>
#include <vector>

// The probe's sound as a device that a sound output pulls from: 16-bit mono
// samples at 48 kHz, rendered when they are asked for, from the ticks of the
// window. Each tick is placed at the sample where the ticks so far, one per
// 480 samples, put it; the tones go on between ticks as the model moves
// them, so a late or early tick changes nothing that can be heard. When the
// output and the timer have drifted more than 20 ms apart, the next tick
// is placed at the next sample to render instead.
class SoundStream : public QIODevice {
    Q_OBJECT
public:
    static constexpr std::int64_t largestDrift = 2 * wave::samplesPerTick;

    explicit SoundStream(QObject* parent = nullptr);

    // Starts again from silence, with no tick seen.
    void restart();
    void addTick(const wave::SoundTick& tick);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    wave::SoundGenerator generator_;
    std::int64_t rendered_ = 0; // samples handed out
    std::int64_t origin_ = 0;   // the sample of tick 0
    std::int64_t ticks_ = -1;   // ticks seen, less one
    std::vector<float> samples_; // the last read's samples
};
