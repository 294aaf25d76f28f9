/*
 * Copies the window's settings and wave state into one struct and words them as text. of() works
 * in a fixed order: the settings are copied, both waves in the copied state are refreshed from
 * them, and the phases are formatted from the result. settingsParts() builds the five texts, and
 * settingsLine() joins them with semicolons.
 */
#include "picture/PictureSnapshot.h"

#include "frame/TraceNames.h"
#include "window/GroupItems.h"
#include "wave/Parameters.h"
#include "widgets/NumberFormat.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QCoreApplication>

namespace {

QString waveText(int wave, const wave::WaveSettings& bars, const QString& phase)
{
    // Each arg() fills the lowest marker left, so the calls must keep the order of %1 to %5, even
    // where a translation moves the markers.
    return QCoreApplication::translate("PictureSnapshot", "Vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5")
        .arg(wave)
        .arg(bars.amplitude)
        .arg(bars.wavelength)
        .arg(phase)
        .arg(bars.speed);
}

} // namespace

PictureSnapshot PictureSnapshot::of(const ToolHost& host)
{
    PictureSnapshot snapshot;
    const SetupModel& setup = host.setup();
    snapshot.settings = FixedSettings(setup.snapshot());
    snapshot.state = host.state();
    // References into the snapshot's own copy, so the waves and the settings line come from the
    // same values.
    const wave::WaveSettings& one = snapshot.settings.one;
    const wave::WaveSettings& two = snapshot.settings.two;
    wave::params1(snapshot.state, one.amplitude, one.wavelength, one.phase);
    wave::params2(snapshot.state, two.amplitude, two.wavelength, two.phase);

    // Formatted only after both waves are refreshed; earlier, the text could show a phase that
    // does not match the copied bars.
    snapshot.phase1 = host.numberFormat().decimal(snapshot.state.phase1);
    snapshot.phase2 = host.numberFormat().decimal(snapshot.state.phase2);
    snapshot.directionItem = setup.direction();
    snapshot.direction = groupItems::at(groupItems::direction(), setup.direction());
    snapshot.baselines = groupItems::at(groupItems::baselines(), setup.baselines());
    return snapshot;
}

QStringList PictureSnapshot::settingsParts() const
{
    // The names keep the order wave one, wave two, result; with no trace shown the text says "nic"
    // rather than ending at the colon.
    QStringList shown;
    for (const wave::Trace trace : {wave::Trace::One, wave::Trace::Two, wave::Trace::Result})
        if (settings.isShown(trace))
            shown << TraceNames::inSentence(trace);
    return {waveText(1, settings.one, phase1), waveText(2, settings.two, phase2),
            QCoreApplication::translate("PictureSnapshot", "směr: %1").arg(direction),
            QCoreApplication::translate("PictureSnapshot", "sloučit vlny: %1").arg(baselines),
            QCoreApplication::translate("PictureSnapshot", "zobrazeno: %1")
                .arg(shown.isEmpty() ? QCoreApplication::translate("PictureSnapshot", "nic")
                                     : shown.join(QStringLiteral(", ")))};
}

QString PictureSnapshot::settingsLine() const
{
    return settingsParts().join(QStringLiteral("; "));
}
