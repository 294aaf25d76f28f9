/*
 * Freezes what the window shows at one moment into plain values and describes it in Czech text.
 * The settings and the wave state are copied first, then the wave parameters are worked out in the
 * copy, and only after that are the phases formatted from it. The one-line description is joined
 * from the same parts that settingsParts returns, so both share one wording.
 */
#include "PictureSnapshot.h"

#include "Parameters.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "WaveWindow.h"


namespace {

QString selectedItem(const RadioGroup* group)
{
    const int index = group->itemIndex();
    // A group with no choice made, or an index past its buttons, gives an empty text.
    return index >= 0 && index < group->count() ? group->button(index)->text() : QString();
}

QString waveText(int wave, const WaveSettings& bars, const QString& phase, std::int32_t speed)
{
    // Each arg() fills the lowest marker still left, so the calls must follow the order of the
    // numbers.
    return QStringLiteral("Vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5")
        .arg(wave)
        .arg(bars.amplitude)
        .arg(bars.wavelength)
        .arg(phase)
        .arg(speed);
}

} // namespace

PictureSnapshot PictureSnapshot::of(const WaveWindow& window)
{
    PictureSnapshot snapshot;
    const FrameSettings& settings = window.settings();
    snapshot.settings = FixedSettings(
        settings.wave1(), settings.wave2(),
        {settings.isShown(wave::Trace::One), settings.isShown(wave::Trace::Two), settings.isShown(wave::Trace::Result)});
    snapshot.state = window.state();
    const WaveSettings& one = snapshot.settings.one;
    const WaveSettings& two = snapshot.settings.two;
    // The window's state may still hold the parameters of its last frame; this brings the copy up
    // to the bars just read and leaves the window alone.
    wave::params1(snapshot.state, one.amplitude, one.wavelength, one.phase);
    wave::params2(snapshot.state, two.amplitude, two.wavelength, two.phase);

    const WindowControls& c = window.controls();
    snapshot.speed1 = c.speed1Bar->value();
    snapshot.speed2 = c.speed2Bar->value();
    snapshot.phase1 = window.numberFormat().decimal(snapshot.state.phase1);
    snapshot.phase2 = window.numberFormat().decimal(snapshot.state.phase2);
    snapshot.direction = selectedItem(c.directionGroup);
    snapshot.baselines = selectedItem(c.baselineGroup);
    return snapshot;
}

QStringList PictureSnapshot::settingsParts() const
{
    QStringList shown;
    const struct {
        wave::Trace trace;
        const char* name;
    } traces[] = {{wave::Trace::One, "vlna 1"}, {wave::Trace::Two, "vlna 2"}, {wave::Trace::Result, "výsledná vlna"}};
    for (const auto& trace : traces)
        if (settings.isShown(trace.trace))
            shown << QString::fromUtf8(trace.name);
    // With only wave 2 hidden the last part reads "zobrazeno: vlna 1, výsledná vlna"; with all
    // three hidden it ends in "nic".
    return {waveText(1, settings.one, phase1, speed1), waveText(2, settings.two, phase2, speed2),
            QStringLiteral("směr: ") + direction, QStringLiteral("sloučit vlny: ") + baselines,
            QStringLiteral("zobrazeno: ") + (shown.isEmpty() ? QStringLiteral("nic") : shown.join(QStringLiteral(", ")))};
}

QString PictureSnapshot::settingsLine() const
{
    return settingsParts().join(QStringLiteral("; "));
}
