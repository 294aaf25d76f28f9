/*
 * Stands in for the player where no sound can be made: start() fails with the reason from
 * unavailableReason() and isPlaying() stays false, so a caller that checks either one sends no
 * ticks, and stop() has nothing to undo.
 */
#include "physics/SoundPlayer.h"

#include "physics/SoundStream.h"

// This build has no sound library: there is never an output.
struct SoundPlayer::Output {};

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
    , stream_(new SoundStream(this))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::lookAgain() { emit outputsChanged(); }

QString SoundPlayer::unavailableReason() const
{
    return tr("Tato verze programu neumí přehrávat zvuk; zvuk lze jen uložit do souboru.");
}

bool SoundPlayer::start(QString* reason)
{
    // The reason is optional: a caller that passes null learns only that the start failed.
    if (reason)
        *reason = unavailableReason();
    return false;
}

void SoundPlayer::stop() {}

bool SoundPlayer::isPlaying() const { return false; }

void SoundPlayer::addTick(const wave::SoundTick&) {}
