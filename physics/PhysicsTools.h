#pragma once

#include "physics/EnvelopeOverlay.h"

#include <QObject>

class ProbeDataTool;
class ProbeTool;
class QAction;
class ScenarioMenu;
class SoundTool;
class ToolHost;

// The physics on the picture, added to a main window: the envelope of the
// resulting trace (Ctrl+E), the probe with its time plot and its sound, and the
// ready-made set-ups, all in the drawing area's context menu and all off
// until the user turns them on. It is a child of the window and lives as
// long as it.
class PhysicsTools : public QObject {
    Q_OBJECT
public:
    explicit PhysicsTools(ToolHost& host);

    QAction* envelopeAction() const { return envelopeAction_; }
    QAction* probeHereAction() const { return probeHereAction_; }
    QAction* removeProbeAction() const { return removeProbeAction_; }
    ScenarioMenu* scenarioMenu() const { return scenarioMenu_; }
    const EnvelopeOverlay& envelope() const { return envelope_; }
    ProbeTool& probe() const { return *probe_; }
    SoundTool& sound() const { return *sound_; }
    ProbeDataTool& probeData() const { return *probeData_; }

private:
    void addEnvelope();
    void addProbe();

    ToolHost& host_;
    EnvelopeOverlay envelope_;
    ProbeTool* probe_ = nullptr;
    SoundTool* sound_ = nullptr;
    ProbeDataTool* probeData_ = nullptr;
    ScenarioMenu* scenarioMenu_ = nullptr;
    QAction* envelopeAction_ = nullptr;
    QAction* probeHereAction_ = nullptr;
    QAction* removeProbeAction_ = nullptr;
};
