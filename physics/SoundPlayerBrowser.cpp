#include "physics/SoundPlayer.h"

#include "physics/SoundStream.h"

#include <QTimer>

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// The sound through the browser's Web Audio. The page has no threads, so
// nothing pulls samples as a sound server does: each tick of the window
// renders the samples that keep a small lead over the audio clock and
// hands them to the browser as buffers that start one after another
// exactly where the last one ends. The browser's own audio thread plays
// them. One AudioContext serves the page; it is made, or resumed, when the
// user asks for the sound, which is the gesture that browsers want before
// anything is heard.

namespace {

// The samples are handed over in whole ticks, one tick's worth a tick, as
// the sound stream places the ticks. The lead over the audio clock is kept
// between 40 and 80 ms: below, it is filled up to 60 ms, above, a tick
// hands nothing over. The clock moves in steps of about 10 ms and the
// timer is late by a frame now and then, so a tighter lead would correct
// the stream at every step and make it fade anew each time.
constexpr int chunkSamples = wave::samplesPerTick;
constexpr int lowLead = 4 * chunkSamples;
constexpr int targetLead = 6 * chunkSamples;
constexpr int highLead = 8 * chunkSamples;
// How long the browser may take to let the sound start.
constexpr int startMs = 2000;

} // namespace

// The page's sound: globalThis.korvalisSound holds the context, each
// player's output (a gain node of its own, which stopping disconnects, so
// that what is queued falls silent at once) with the audio time where its
// next buffer starts, and what has been handed over so far.
// clang-format off
EM_JS(int, korvalisSoundSupported, (), {
    return (typeof AudioContext === "function" || typeof webkitAudioContext === "function") ? 1 : 0;
});

EM_JS(int, korvalisSoundOpen, (int player, int rate), {
    try {
        var sound = globalThis.korvalisSound;
        if (!sound)
            sound = globalThis.korvalisSound = { context: null, players: {}, ticks: 0, samples: 0, buffers: 0, dry: 0, busyMs: 0 };
        if (!sound.context || sound.context.state === "closed") {
            var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
            try {
                sound.context = new Context({ sampleRate: rate, latencyHint: "interactive" });
            } catch (e) {
                sound.context = new Context();
            }
        }
        if (sound.context.state !== "running")
            sound.context.resume().catch(function () {});
        var output = sound.context.createGain();
        output.connect(sound.context.destination);
        sound.players[player] = { output: output, next: 0 };
        return 1;
    } catch (e) {
        return 0;
    }
});

// 0 while the context plays, 1 while it waits to be let, 2 when it is gone.
EM_JS(int, korvalisSoundState, (), {
    var sound = globalThis.korvalisSound;
    if (!sound || !sound.context || sound.context.state === "closed")
        return 2;
    return sound.context.state === "running" ? 0 : 1;
});

// Seconds queued ahead of the audio clock, asked once a tick; a queue that
// ran dry starts again at the clock.
EM_JS(double, korvalisSoundLead, (int player), {
    var sound = globalThis.korvalisSound;
    var queue = sound && sound.players[player];
    if (!queue)
        return 1e9;
    var now = sound.context.currentTime;
    sound.ticks += 1;
    if (queue.next < now) {
        if (queue.next > 0)
            sound.dry += 1;
        queue.next = now;
    }
    return queue.next - now;
});

// Queues count samples at data (floats in [-1, 1]) after those queued
// before; spentMs is what rendering them took, kept with the rest.
EM_JS(int, korvalisSoundQueue, (int player, const float* data, int count, int rate, double spentMs), {
    var started = performance.now();
    var sound = globalThis.korvalisSound;
    var queue = sound && sound.players[player];
    if (!queue)
        return 0;
    try {
        var context = sound.context;
        var buffer = context.createBuffer(1, count, rate);
        buffer.copyToChannel(HEAPF32.subarray(data >> 2, (data >> 2) + count), 0);
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(queue.output);
        source.start(queue.next);
        queue.next += count / rate;
        sound.samples += count;
        sound.buffers += 1;
        sound.busyMs += spentMs + performance.now() - started;
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, korvalisSoundClose, (int player), {
    var sound = globalThis.korvalisSound;
    var queue = sound && sound.players[player];
    if (!queue)
        return;
    delete sound.players[player];
    try {
        queue.output.disconnect();
        // A context with nothing to play sleeps, as the browser's sound does.
        if (Object.keys(sound.players).length === 0 && sound.context.state === "running")
            sound.context.suspend().catch(function () {});
    } catch (e) {
    }
});
// clang-format on

struct SoundPlayer::Output {
    int id = 0;
    bool playing = false;
    QTimer startCheck;
    std::vector<char> bytes;
    std::vector<float> samples;
};

namespace {

int nextPlayerId = 1;

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
    , stream_(new SoundStream(this))
    , output_(std::make_unique<Output>())
{
    output_->id = nextPlayerId++;
    output_->startCheck.setSingleShot(true);
    output_->startCheck.setInterval(startMs);
    // A browser that does not let the sound start within a while has refused it.
    connect(&output_->startCheck, &QTimer::timeout, this, [this] {
        if (isPlaying() && korvalisSoundState() != 0) {
            stop();
            emit lost(tr("Prohlížeč nedovolil spustit zvuk, zvuk se zastavil."));
        }
    });
}

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::lookAgain() { emit outputsChanged(); }

QString SoundPlayer::unavailableReason() const
{
    if (!korvalisSoundSupported())
        return tr("Zvuk nelze přehrát: prohlížeč nemá Web Audio.");
    return {};
}

bool SoundPlayer::start(QString* reason)
{
    stop();
    const QString why = unavailableReason();
    if (!why.isEmpty() || !korvalisSoundOpen(output_->id, wave::soundRate)) {
        if (reason)
            *reason = why.isEmpty() ? tr("Zvukový výstup nejde otevřít.") : why;
        return false;
    }
    stream_->restart();
    stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    output_->playing = true;
    output_->startCheck.start();
    return true;
}

void SoundPlayer::stop()
{
    output_->startCheck.stop();
    if (std::exchange(output_->playing, false))
        korvalisSoundClose(output_->id);
    stream_->close();
}

bool SoundPlayer::isPlaying() const { return output_->playing; }

// The lead is topped up before the tick is added, so that each tick is
// placed where the samples queued so far end: heard one lead after it is
// drawn, at the pace of the audio clock.
void SoundPlayer::addTick(const wave::SoundTick& tick)
{
    if (!isPlaying())
        return;
    const int state = korvalisSoundState();
    if (state == 2) {
        stop();
        emit lost(tr("Zvukový výstup selhal, zvuk se zastavil."));
        return;
    }
    if (state == 0) {
        const double started = emscripten_get_now();
        const double lead = korvalisSoundLead(output_->id) * wave::soundRate;
        int chunks = 1;
        if (lead < lowLead)
            chunks = static_cast<int>(std::ceil((targetLead - lead) / chunkSamples));
        else if (lead > highLead)
            chunks = 0;
        if (chunks > 0) {
            const int count = chunks * chunkSamples;
            output_->bytes.resize(static_cast<std::size_t>(count) * 2);
            output_->samples.resize(static_cast<std::size_t>(count));
            stream_->read(output_->bytes.data(), static_cast<qint64>(output_->bytes.size()));
            for (std::size_t i = 0; i < output_->samples.size(); ++i) {
                std::int16_t value = 0;
                std::memcpy(&value, output_->bytes.data() + 2 * i, sizeof value);
                output_->samples[i] = static_cast<float>(value) / 32767.0F;
            }
            if (!korvalisSoundQueue(output_->id, output_->samples.data(), count, wave::soundRate,
                                    emscripten_get_now() - started)) {
                stop();
                emit lost(tr("Zvukový výstup selhal, zvuk se zastavil."));
                return;
            }
        }
    }
    stream_->addTick(tick);
}
