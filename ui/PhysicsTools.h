#pragma once

#include "EnvelopeOverlay.h"
#include "WaveState.h"

#include <QObject>

class ProbeTool;
class QAction;
class WaveWindow;

// The physics on the picture, added to a main window: the envelope of the
// resulting trace (Ctrl+E) and the probe with its time plot, in the drawing
// area's context menu and off until the user turns them on. It is a child of
// the window and lives as long as it.
class PhysicsTools : public QObject {
    Q_OBJECT
public:
    explicit PhysicsTools(WaveWindow& window);

    QAction* envelopeAction() const { return envelopeAction_; }
    QAction* probeHereAction() const { return probeHereAction_; }
    QAction* removeProbeAction() const { return removeProbeAction_; }
    const EnvelopeOverlay& envelope() const { return envelope_; }
    ProbeTool& probe() const { return *probe_; }

private:
    void addEnvelope();
    void addProbe();

    WaveWindow& window_;
    EnvelopeOverlay envelope_;
    ProbeTool* probe_ = nullptr;
    QAction* envelopeAction_ = nullptr;
    QAction* probeHereAction_ = nullptr;
    QAction* removeProbeAction_ = nullptr;
};
