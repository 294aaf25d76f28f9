#include "physics/SoundPlayer.h"

#include "physics/SoundStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

// The sound through PulseAudio's own library rather than Qt Multimedia,
// whose PulseAudio connection, once lost, is never made again. A context of
// its own runs on PulseAudio's thread; whenever it is lost, a new one is
// tried every few seconds and whenever the user asks, so that the sound
// comes back with its server.

namespace {

const char* const noOutput = QT_TRANSLATE_NOOP("SoundPlayer", "Zvuk nelze přehrát: počítač nemá zvukový výstup (chybí "
                                                              "zvukový server nebo zařízení).");

QString translated(const char* text) { return QCoreApplication::translate("SoundPlayer", text); }

// How long a look for the server or an opening of the output may hold up
// the window, at most.
constexpr int waitMs = 1000;
// How often a lost server is looked for again.
constexpr int retryMs = 3000;

// What the generator renders: 16-bit mono at the sound rate.
constexpr pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, wave::soundRate, 1};
// The stream's whole latency asked of the server, buffer and sink together:
// 40 ms. The server asks for samples as it needs them, so a small buffer
// does not starve as Qt's timer-fed one did.
constexpr int latencySamples = 1920;

} // namespace

struct SoundPlayer::Output {
    enum class Server { Looking, Ready, Gone };

    explicit Output(SoundPlayer& player)
        : player(player)
    {
    }
    void connectServer();
    void contextChanged(pa_context* context);
    void askForSink(pa_context* context);
    void serverGone();
    void dropContext();
    bool openStream();
    void streamChanged(pa_stream* stream);
    void feed(pa_stream* stream, std::size_t size);

    SoundPlayer& player;

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr; // guarded by the loop's lock, as all of PulseAudio
    pa_stream* stream = nullptr;
    std::atomic<Server> server = Server::Gone;
    std::atomic<bool> sinkKnown = false; // the server's answer about its default sink came
    std::atomic<bool> hasSink = false;
    std::atomic<int> streamState = PA_STREAM_UNCONNECTED;
    // Guards the sound stream, which the window feeds and PulseAudio's thread reads.
    std::mutex feeding;
    std::vector<char> bytes;
    QTimer retry;
};

namespace {

struct Locked {
    explicit Locked(pa_threaded_mainloop* loop)
        : loop(loop)
    {
        pa_threaded_mainloop_lock(loop);
    }
    ~Locked() { pa_threaded_mainloop_unlock(loop); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    pa_threaded_mainloop* loop;
};

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
    , stream_(new SoundStream(this))
    , output_(std::make_unique<Output>(*this))
{
    output_->loop = pa_threaded_mainloop_new();
    if (output_->loop && pa_threaded_mainloop_start(output_->loop) < 0) {
        pa_threaded_mainloop_free(output_->loop);
        output_->loop = nullptr;
    }
    output_->retry.setInterval(retryMs);
    connect(&output_->retry, &QTimer::timeout, this, [this] { output_->connectServer(); });
    lookAgain();
}

SoundPlayer::~SoundPlayer()
{
    stop();
    if (!output_->loop)
        return;
    {
        const Locked locked(output_->loop);
        output_->dropContext();
    }
    pa_threaded_mainloop_stop(output_->loop);
    pa_threaded_mainloop_free(output_->loop);
}

QString SoundPlayer::unavailableReason() const
{
    const bool ready = output_->server == Output::Server::Ready && output_->sinkKnown && output_->hasSink;
    return ready ? QString() : tr(noOutput);
}

// Waits, a second at most, until the server answered or failed.
void SoundPlayer::lookAgain()
{
    if (!output_->loop)
        return;
    if (output_->server == Output::Server::Gone)
        output_->connectServer();
    QElapsedTimer clock;
    clock.start();
    while (output_->server == Output::Server::Looking
           || (output_->server == Output::Server::Ready && !output_->sinkKnown)) {
        if (clock.elapsed() > waitMs)
            break;
        QThread::msleep(2);
    }
    emit outputsChanged();
}

// A new context, connecting on PulseAudio's thread; what it finds comes
// back to the player on the window's thread.
void SoundPlayer::Output::connectServer()
{
    if (!loop || server != Server::Gone) {
        retry.stop();
        return;
    }
    const Locked locked(loop);
    dropContext();
    sinkKnown = false;
    server = Server::Looking;
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Korvalis");
    if (!context) {
        server = Server::Gone;
        return;
    }
    pa_context_set_state_callback(
        context, [](pa_context* c, void* output) { static_cast<Output*>(output)->contextChanged(c); }, this);
    pa_context_set_subscribe_callback(
        context,
        [](pa_context* c, pa_subscription_event_type_t, std::uint32_t, void* output) {
            static_cast<Output*>(output)->askForSink(c);
        },
        this);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        dropContext();
        server = Server::Gone;
        QMetaObject::invokeMethod(&player, [this] { serverGone(); }, Qt::QueuedConnection);
    }
}

// On PulseAudio's thread, its lock held, as every callback.
void SoundPlayer::Output::contextChanged(pa_context* changed)
{
    if (changed != context)
        return;
    switch (pa_context_get_state(changed)) {
    case PA_CONTEXT_READY: {
        const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK);
        if (pa_operation* subscribing = pa_context_subscribe(changed, mask, nullptr, nullptr))
            pa_operation_unref(subscribing);
        askForSink(changed);
        server = Server::Ready;
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        server = Server::Gone;
        QMetaObject::invokeMethod(&player, [this] { serverGone(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

// Whether the server has a default sink to play on.
void SoundPlayer::Output::askForSink(pa_context* asked)
{
    pa_operation* asking = pa_context_get_server_info(
        asked,
        [](pa_context*, const pa_server_info* info, void* data) {
            auto* output = static_cast<Output*>(data);
            const bool had = output->sinkKnown && output->hasSink;
            output->hasSink = info && info->default_sink_name && *info->default_sink_name;
            output->sinkKnown = true;
            if (had != output->hasSink)
                QMetaObject::invokeMethod(
                    &output->player, [output] { emit output->player.outputsChanged(); }, Qt::QueuedConnection);
        },
        this);
    if (asking)
        pa_operation_unref(asking);
}

// The server went away or was not there: a sound playing stops, and the
// server is looked for again from time to time.
void SoundPlayer::Output::serverGone()
{
    if (player.isPlaying()) {
        player.stop();
        emit player.lost(translated(QT_TRANSLATE_NOOP("SoundPlayer", "Zvukový server skončil, zvuk se zastavil.")));
    }
    if (server == Server::Gone)
        retry.start();
    emit player.outputsChanged();
}

// With the loop's lock held.
void SoundPlayer::Output::dropContext()
{
    if (!context)
        return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
}

bool SoundPlayer::start(QString* reason)
{
    stop();
    lookAgain();
    const QString why = unavailableReason();
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        return false;
    }
    output_->retry.stop();
    {
        const std::lock_guard feeding(output_->feeding);
        stream_->restart();
        stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    if (!output_->openStream()) {
        stop();
        if (reason)
            *reason = tr("Zvukový výstup nejde otevřít.");
        return false;
    }
    return true;
}

// A playback stream on the default sink that asks for the samples as it
// needs them; waits, a second at most, until it plays or failed.
bool SoundPlayer::Output::openStream()
{
    {
        const Locked locked(loop);
        stream = pa_stream_new(context, "Sonda", &sampleFormat, nullptr);
        if (!stream)
            return false;
        streamState = PA_STREAM_UNCONNECTED;
        pa_stream_set_state_callback(
            stream, [](pa_stream* s, void* output) { static_cast<Output*>(output)->streamChanged(s); }, this);
        pa_stream_set_write_callback(
            stream, [](pa_stream* s, std::size_t size, void* output) { static_cast<Output*>(output)->feed(s, size); },
            this);
        constexpr auto asServerLikes = static_cast<std::uint32_t>(-1);
        pa_buffer_attr buffer{asServerLikes, static_cast<std::uint32_t>(latencySamples * 2), asServerLikes,
                              asServerLikes, asServerLikes};
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (streamState != PA_STREAM_READY && streamState != PA_STREAM_FAILED && streamState != PA_STREAM_TERMINATED
           && clock.elapsed() < waitMs)
        QThread::msleep(2);
    return streamState == PA_STREAM_READY;
}

// A stream that fails while its server runs stops the sound.
void SoundPlayer::Output::streamChanged(pa_stream* changed)
{
    streamState = pa_stream_get_state(changed);
    if (streamState != PA_STREAM_FAILED || server != Server::Ready)
        return;
    QMetaObject::invokeMethod(
        &player,
        [this] {
            if (player.isPlaying()) {
                player.stop();
                emit player.lost(translated(QT_TRANSLATE_NOOP("SoundPlayer", "Zvukový výstup selhal, zvuk se zastavil.")));
            }
        },
        Qt::QueuedConnection);
}

// The samples the stream asks for, rendered now.
void SoundPlayer::Output::feed(pa_stream* asking, std::size_t size)
{
    bytes.resize(size & ~std::size_t{1});
    qint64 got = 0;
    {
        const std::lock_guard guard(feeding);
        if (player.stream_->isOpen())
            got = player.stream_->read(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    if (got <= 0) {
        std::fill(bytes.begin(), bytes.end(), 0);
        got = static_cast<qint64>(bytes.size());
    }
    pa_stream_write(asking, bytes.data(), static_cast<std::size_t>(got), nullptr, 0, PA_SEEK_RELATIVE);
}

void SoundPlayer::stop()
{
    if (output_->loop) {
        const Locked locked(output_->loop);
        if (pa_stream* stream = std::exchange(output_->stream, nullptr)) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
    }
    const std::lock_guard feeding(output_->feeding);
    stream_->close();
}

bool SoundPlayer::isPlaying() const { return output_->stream != nullptr; }

void SoundPlayer::addTick(const wave::SoundTick& tick)
{
    if (!isPlaying())
        return;
    const std::lock_guard feeding(output_->feeding);
    stream_->addTick(tick);
}
