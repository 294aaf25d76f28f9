/*
 * Saves the probe's plot as a CSV file, either through the save dialog or straight to a given
 * path. Both ways go through contents(), which makes sure there is a probe, refreshes its window
 * and hands the plot's data with the line from source() to ProbeCsv. The bytes are thus built from
 * the plot itself and not computed a second time.
 */
#include "physics/ProbeDataTool.h"

#include "physics/ProbeCsv.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "wave/Reflection.h"
#include "wave/Setup.h"
#include "widgets/DialogFront.h"
#include "widgets/FileChooser.h"
#include "widgets/Image.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace {

QString waveWords(int number, const wave::WaveSettings& w)
{
    return QCoreApplication::translate("ProbeDataTool", "vlna %1: amplituda %2, vlnová délka %3, fáze %4, rychlost %5")
        .arg(number)
        .arg(w.amplitude)
        .arg(w.wavelength)
        .arg(w.phase)
        .arg(w.speed);
}

} // namespace

ProbeDataTool::ProbeDataTool(ToolHost& host, ProbeTool& probe)
    : QObject(&host.window())
    , host_(host)
    , probe_(probe)
    , files_(new FileChooser(
          QStandardPaths::DocumentsLocation, [this] { return &DialogFront::viewOf(host_.window()); },
          QCoreApplication::translate("ProbeDataTool", "Chyba při ukládání dat sondy"), this))
{
    saveAction_ = new QAction(tr("Uložit data sondy…"), this);
    saveAction_->setToolTip(tr("Posledních 5 s grafu sondy jako tabulka CSV pro Excel nebo LibreOffice"));
    host_.add(saveAction_, ToolHost::Menu::File);
    connect(saveAction_, &QAction::triggered, this, &ProbeDataTool::openSaveDialog);
    // The button shares the menu's action, so both lead to openSaveDialog().
    probe_.probeWindow().addDataButton(saveAction_);
}

QString ProbeDataTool::source() const
{
    const wave::Setup setup = host_.setup().snapshot();
    const wave::WaveState& state = host_.state();
    QStringList parts{QStringLiteral("Korvalis"),
                      tr("sonda x₀ = %1 px").arg(probe_.column().value_or(0)),
                      waveWords(1, setup.wave1),
                      waveWords(2, setup.wave2),
                      setup.direction == wave::sameDirection ? tr("směr: stejným směrem") : tr("směr: proti sobě")};
    // With neither kind of end the line says nothing about reflection.
    if (state.reflection == wave::fixedEnd)
        parts << tr("odraz: pevný konec ve sloupci %1").arg(state.endColumn);
    else if (state.reflection == wave::freeEnd)
        parts << tr("odraz: volný konec ve sloupci %1").arg(state.endColumn);
    parts << tr("uloženo %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Joined with dashes because a semicolon would make ProbeCsv put the whole line in quotes.
    return parts.join(QStringLiteral(" – "));
}

// The plot's own points, brought up to this moment first.
QByteArray ProbeDataTool::contents()
{
    // Saving can therefore change the picture: a missing probe is placed in the middle column. It
    // has to happen before source() runs, which would otherwise report column 0.
    if (!probe_.column())
        probe_.place(host_.drawingArea().rect().center().x());
    ProbeWindow& window = probe_.probeWindow();
    // Must come before data() is read, or the file could end earlier than the moment of saving.
    window.refresh();
    return ProbeCsv::write(window.plot().data(), source());
}

// Takes the path from the caller, without asking the user for one; like the dialog's way, it may
// place a probe.
bool ProbeDataTool::write(const QString& path)
{
    return files_->write(path, contents(), tr("Data sondy"));
}

QFileDialog* ProbeDataTool::saveDialog() const { return files_->dialog(); }

QMessageBox* ProbeDataTool::errorBox() const { return files_->errorBox(); }

// The data are those of the moment the command was given.
void ProbeDataTool::openSaveDialog()
{
    // Taken before the dialog opens, so the waves running on while the user picks a name do not
    // alter what is saved.
    const QByteArray data = contents();
    const QString name = QStringLiteral("korvalis-sonda-%1.csv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // The function holds its own copy of the bytes, so it does not depend on this method's locals,
    // and it ignores its argument, as there is just one format.
    files_->save({tr("Uložit data sondy"), tr("Uložit data sondy do souboru")}, name,
                 {{tr("Tabulka CSV (*.csv)"), QStringLiteral("csv")}},
                 [data](const QString&) { return std::optional<QByteArray>(data); }, tr("Data sondy"));
}
