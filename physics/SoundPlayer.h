#pragma once

#include "wave/ProbeSound.h"

#include <QObject>
#include <QString>

#include <memory>

class SoundStream;

// Plays the probe's sound on the system's default sound output with a small
// buffer, so that the sound follows the picture closely, and finds the
// output again when it comes back. Built without a sound library, it has no
// output and says why.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The buffer asked of the output: 70 ms. Qt's PulseAudio output keeps
    // three quarters of it, 52.5 ms, ahead of what is heard; with less than
    // about 45 ms it stopped asking for samples here.
    static constexpr int bufferSamples = 3360;

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Why nothing can be played, in Czech; empty when an output exists.
    QString unavailableReason() const;
    // Looks for the output anew, as when the user asks for the sound, and
    // says outputsChanged(); holds up the caller a second at most.
    void lookAgain();
    // Starts playing from silence; false, with the reason, when the output refused.
    bool start(QString* reason = nullptr);
    void stop();
    bool isPlaying() const;
    // The tones of the window's tick just drawn.
    void addTick(const wave::SoundTick& tick);

signals:
    // The output went away or failed while playing; the sound has stopped.
    void lost(const QString& reason);
    // Outputs came or went: unavailableReason() may say otherwise now.
    void outputsChanged();

private:
    struct Output;
    SoundStream* stream_;
    std::unique_ptr<Output> output_;
};
