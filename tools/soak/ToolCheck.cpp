/*
 * Compares what the tools' menu items show with what the tools are doing, and returns a line for
 * each mismatch. Everything is read afresh from the host on each call and nothing is kept between
 * calls, so SoakRun can ask after every action. A failed rule doesn't stop the rest, so one call
 * can return several lines.
 */
#include "ToolCheck.h"

#include "lesson/LessonTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "physics/SoundPlayer.h"
#include "physics/SoundTool.h"
#include "picture/LanguageTool.h"
#include "picture/PictureTools.h"
#include "picture/ProjectorView.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

int checkedCount(const QList<QAction*>& items)
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const QAction* a) { return a->isChecked(); }));
}

// The rule's text is also the key under which SoakReport counts it, so it is a constant without
// positions or times.
void expect(bool holds, const char* rule, std::vector<std::string>& found)
{
    if (!holds)
        found.emplace_back(rule);
}

} // namespace

ToolCheck::ToolCheck(const ToolHost& host)
    : host_(host)
{
}

std::vector<std::string> ToolCheck::violations() const
{
    std::vector<std::string> found;
    const PictureTools& pictures = host_.tool<PictureTools>();
    const PhysicsTools& physics = host_.tool<PhysicsTools>();
    const ProbeTool& probe = physics.probe();
    const SoundTool& sound = physics.sound();
    // There may be no projector view at all; that counts as not shown, just like a hidden one.
    const bool projectorShown = pictures.projector() && pictures.projector()->isVisible();
    expect(pictures.actions().projector->isChecked() == projectorShown,
           "the projector's item is checked while its view is shown", found);
    const bool probed = probe.column().has_value();
    expect(physics.removeProbeAction()->isEnabled() == probed, "\"Odebrat sondu\" is enabled while there is a probe",
           found);
    // With the main window hidden, the probe window's visibility is not compared.
    if (host_.window().isVisible())
        expect(probe.probeWindow().isVisible() == probed, "the probe's window is shown while there is a probe", found);
    expect(sound.hearAction()->isChecked() == sound.player().isPlaying(),
           "\"Poslouchat sondu\" is checked while the sound plays", found);
    // One-way rule: a probe without sound is fine, sound without a probe is not.
    expect(!sound.hearAction()->isChecked() || probed, "the sound is heard only with a probe", found);
    expect(physics.envelopeAction()->isChecked() == physics.envelope().isActive(),
           "the envelope's item agrees with its overlay", found);

    const auto& palettes = pictures.actions().palettes;
    const int paletteChecked = static_cast<int>(std::count_if(palettes.begin(), palettes.end(),
                                                              [](const QAction* a) { return a->isChecked(); }));
    // The count alone would accept the wrong single item, so the item of the current palette must
    // be the checked one. The palette's kind is used as an index, so the actions must stand in the
    // order of its values.
    expect(paletteChecked == 1 && palettes[static_cast<std::size_t>(pictures.palette().kind())]->isChecked(),
           "the colours' one checked item is the palette drawn", found);
    const QList<QAction*> heard = sound.heardMenu()->actions();
    expect(checkedCount(heard) == 1, "one item of \"Co je slyšet\" is checked", found);
    const QList<QAction*> carriers = sound.carrierMenu()->actions();
    expect(checkedCount(carriers) == 1, "one item of \"Výška tónu\" is checked", found);
    const LanguageTool& language = host_.tool<LanguageTool>();
    // Two flags that differ mean exactly one is checked; both or neither breaks the rule.
    expect(language.action(Language::Kind::Czech)->isChecked() != language.action(Language::Kind::English)->isChecked(),
           "one language is checked", found);
    return found;
}
