/*
 * Builds the physics tools and hooks them into the host's menus and overlays. The probe is the
 * shared piece: the sound and the data export work on the same ProbeTool, so addProbe() has to run
 * before either is made.
 */
#include "physics/PhysicsTools.h"

#include "physics/ProbeDataTool.h"
#include "physics/ProbeTool.h"
#include "physics/ScenarioMenu.h"
#include "physics/SoundTool.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QAction>

// The envelope gets a function rather than a value, so each paint asks the set-up for the
// direction selected then.
PhysicsTools::PhysicsTools(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
    , envelope_([&host] { return host.setup().direction(); })
{
    addEnvelope();
    addProbe();
    sound_ = new SoundTool(host_, *probe_);
    probeData_ = new ProbeDataTool(host_, *probe_);
    scenarioMenu_ = new ScenarioMenu(host_, host_.contextMenu());
    host_.add(scenarioMenu_, ToolHost::Menu::Experiments);
}

void PhysicsTools::addEnvelope()
{
    envelopeAction_ = host_.addKey(tr("Obálka výsledné vlny"), QKeySequence(Qt::CTRL | Qt::Key_E), this);
    envelopeAction_->setCheckable(true);
    envelopeAction_->setToolTip(tr("Obálka výsledné vlny; při stojatém vlnění i uzly a kmitny"));
    host_.add(envelopeAction_, ToolHost::Menu::View);
    connect(envelopeAction_, &QAction::toggled, this, [this](bool on) { envelope_.setShown(on); });
    // The host is given a pointer to a member, so the overlay lives exactly as long as this
    // object.
    host_.addOverlay(&envelope_);
}

void PhysicsTools::addProbe()
{
    probe_ = new ProbeTool(host_);
    probeHereAction_ = new QAction(tr("Sonda zde"), this);
    probeHereAction_->setToolTip(tr("Časový průběh výchylek v tomto sloupci (také Ctrl+klepnutí)"));
    host_.add(probeHereAction_, ToolHost::Menu::Tools);
    // The column is read when the command is triggered, not when it is connected.
    connect(probeHereAction_, &QAction::triggered, probe_, [this] { probe_->place(probe_->menuColumn()); });
    removeProbeAction_ = new QAction(tr("Odebrat sondu"), this);
    removeProbeAction_->setToolTip(tr("Odebere sondu (také dlouhý stisk prstem na její čáře)"));
    host_.add(removeProbeAction_, ToolHost::Menu::Tools);
    // Matches the start without a probe; from then on presenceChanged switches the command.
    removeProbeAction_->setEnabled(false);
    connect(removeProbeAction_, &QAction::triggered, probe_, &ProbeTool::remove);
    connect(probe_, &ProbeTool::presenceChanged, removeProbeAction_, &QAction::setEnabled);
}
