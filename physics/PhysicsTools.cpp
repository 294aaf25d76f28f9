/*
 * Builds the physics entries of the window's context menu and connects them to the tools behind
 * them. The constructor fixes the order of the entries: envelope, probe, then the scenarios as a
 * submenu. The envelope is switched through its action's checked state, the probe through its own
 * signals.
 */
#include "physics/PhysicsTools.h"

#include "physics/ProbeTool.h"
#include "physics/ScenarioMenu.h"
#include "physics/SoundTool.h"
#include "window/WaveWindow.h"

#include <QAction>
#include <QMenu>

PhysicsTools::PhysicsTools(WaveWindow& window, wave::WaveState& state)
    : QObject(&window)
    , window_(window)
    , envelope_([&window] { return window.setup().direction(); })
{
    QMenu* menu = window_.contextMenu();
    // Sets these entries apart from earlier ones, with no stray line at the top of an empty menu.
    if (!menu->isEmpty())
        menu->addSeparator();
    addEnvelope();
    addProbe();
    // Takes the probe by reference, so addProbe must have run before.
    sound_ = new SoundTool(window_, *probe_);
    scenarioMenu_ = new ScenarioMenu(window_, state, menu);
    menu->addMenu(scenarioMenu_);
}

// The key works in the whole window, so the action is the window's too.
void PhysicsTools::addEnvelope()
{
    envelopeAction_ = window_.contextMenu()->addAction(QStringLiteral("Obálka výsledné vlny"));
    envelopeAction_->setCheckable(true);
    envelopeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    envelopeAction_->setShortcutContext(Qt::WindowShortcut);
    envelopeAction_->setToolTip(QStringLiteral("Obálka výsledné vlny; při stojatém vlnění i uzly a kmitny"));
    window_.addAction(envelopeAction_);
    // Listens to toggled, so setting the action's state from code shows or hides the envelope too.
    connect(envelopeAction_, &QAction::toggled, this, [this](bool on) { envelope_.setShown(on); });
    window_.addOverlay(&envelope_);
}

void PhysicsTools::addProbe()
{
    probe_ = new ProbeTool(window_);
    QMenu* menu = window_.contextMenu();
    probeHereAction_ = menu->addAction(QStringLiteral("Sonda zde"));
    probeHereAction_->setToolTip(QStringLiteral("Časový průběh výchylek v tomto sloupci (také Ctrl+klepnutí)"));
    connect(probeHereAction_, &QAction::triggered, probe_, [this] { probe_->place(probe_->menuColumn()); });
    removeProbeAction_ = menu->addAction(QStringLiteral("Odebrat sondu"));
    // There is no probe yet; from here on presenceChanged keeps the entry in step.
    removeProbeAction_->setEnabled(false);
    connect(removeProbeAction_, &QAction::triggered, probe_, &ProbeTool::remove);
    connect(probe_, &ProbeTool::presenceChanged, removeProbeAction_, &QAction::setEnabled);
}
