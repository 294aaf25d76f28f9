#include "physics/SoundPlayer.h"

#include "physics/SoundStream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>

namespace {

const char* const noOutput = QT_TRANSLATE_NOOP("SoundPlayer", "Zvuk nelze přehrát: počítač nemá zvukový výstup (chybí "
                                                              "zvukový server nebo zařízení).");

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(wave::soundRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Qt Multimedia warns on the console when it finds no sound server. A
// computer without sound is no fault of the program, and the item says so,
// so its first look for the outputs says nothing.
struct QuietLook {
    QuietLook() { QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false")); }
    ~QuietLook() { QLoggingCategory::setFilterRules(QString()); }
    QuietLook(const QuietLook&) = delete;
    QuietLook& operator=(const QuietLook&) = delete;
};

// Made before anything else of Qt Multimedia, it looks for the outputs first.
struct FirstLook {
    FirstLook()
    {
        const QuietLook quiet;
        QMediaDevices::defaultAudioOutput();
    }
};

} // namespace

struct SoundPlayer::Output {
    FirstLook firstLook;
    QMediaDevices devices;
    QAudioSink* sink = nullptr; // while playing
    QByteArray deviceId;
};

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
    , stream_(new SoundStream(this))
    , output_(std::make_unique<Output>())
{
    // An output that goes away while playing stops the sound.
    connect(&output_->devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        if (isPlaying()) {
            bool present = false;
            for (const QAudioDevice& device : QMediaDevices::audioOutputs())
                present |= device.id() == output_->deviceId;
            if (!present) {
                stop();
                emit lost(tr("Zvukové zařízení zmizelo, zvuk se zastavil."));
            }
        }
        emit outputsChanged();
    });
}

SoundPlayer::~SoundPlayer() { stop(); }

// Qt Multimedia asks the system each time; there is nothing to look for.
void SoundPlayer::lookAgain() { emit outputsChanged(); }

QString SoundPlayer::unavailableReason() const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return tr(noOutput);
    if (!device.isFormatSupported(soundFormat()))
        return tr("Zvuk nelze přehrát: zvukový výstup nepřijímá zvuk o 48 kHz.");
    return {};
}

bool SoundPlayer::start(QString* reason)
{
    stop();
    const QString why = unavailableReason();
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        return false;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    output_->deviceId = device.id();
    auto* sink = new QAudioSink(device, soundFormat(), this);
    sink->setBufferSize(bufferSamples * 2);
    output_->sink = sink;
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // An underrun only idles the output until it is fed again.
        const QAudio::Error error = sink->error();
        if (state == QAudio::StoppedState && error != QAudio::NoError && error != QAudio::UnderrunError
            && output_->sink == sink) {
            stop();
            emit lost(tr("Zvukový výstup selhal, zvuk se zastavil."));
        }
    });
    stream_->restart();
    stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink->start(stream_);
    if (sink->error() != QAudio::NoError) {
        stop();
        if (reason)
            *reason = tr("Zvukový výstup nejde otevřít.");
        return false;
    }
    return true;
}

void SoundPlayer::stop()
{
    if (QAudioSink* sink = std::exchange(output_->sink, nullptr)) {
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    stream_->close();
}

bool SoundPlayer::isPlaying() const { return output_->sink != nullptr; }

void SoundPlayer::addTick(const wave::SoundTick& tick)
{
    if (isPlaying())
        stream_->addTick(tick);
}
