#pragma once

#include <QtGlobal>

class QEvent;
class QKeyEvent;

// Keeps the repeats of a held key from running a command again where the
// window system did not flag them. X repeats a held key as a release and a press at the same time;
// Qt's X11 backend flags the press only when both come in one read, so a
// held F11 could toggle the projector view off and on again, however the
// window's keys are set not to repeat. A press of the key just released at
// the very time of its release is a repeat: no finger lets go and presses
// again within a millisecond. A repeat runs no command again unless the
// command repeats (the steps do).
class KeyRepeats {
public:
    // Sees each event before it is delivered: remembers releases and takes
    // the shortcut check of a repeating press for the window.
    void see(QEvent* event);

private:
    bool isRepeat(const QKeyEvent& key) const;

    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};
