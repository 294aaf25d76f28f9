#pragma once

#include "EnvelopeOverlay.h"
#include "WaveState.h"

#include <QObject>

class QAction;
class WaveWindow;

// The physics on the picture, added to a main window: the envelope of the
// resulting trace (Ctrl+E) in the drawing area's context menu, off until the
// user turns it on. It is a child of the window and lives as long as it.
class PhysicsTools : public QObject {
    Q_OBJECT
public:
    explicit PhysicsTools(WaveWindow& window);

    QAction* envelopeAction() const { return envelopeAction_; }
    const EnvelopeOverlay& envelope() const { return envelope_; }

private:
    void addEnvelope();

    WaveWindow& window_;
    EnvelopeOverlay envelope_;
    QAction* envelopeAction_ = nullptr;
};
