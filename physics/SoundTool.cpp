/*
 * Turns the motion at the probe into sound, live or as a WAV file. While the player plays, each
 * frame shown yields one tick, worked out from the host's state, the column and the chosen wave
 * and carrier. A recording renders many ticks at once from the same inputs and leaves the player
 * alone. The checked state of hearAction_ is the switch: toggling it runs setHearing(), while a
 * failed start or a lost output goes through stopHearing(), which unchecks it without that signal.
 */
#include "physics/SoundTool.h"

#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "frame/TraceNames.h"
#include "physics/SoundPlayer.h"
#include "wave/SoundGenerator.h"
#include "wave/WavFile.h"
#include "widgets/Image.h"
#include "widgets/DialogFront.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

#include <array>
#include <utility>

namespace {

// Only marked for translation here; tr() looks the text up each time the tooltip is set.
const char* const hearTip = QT_TRANSLATE_NOOP("SoundTool", "Tón, jehož hlasitost je obálka výchylky v místě sondy: "
                                                          "nahlas v kmitně, potichu v uzlu, při rázech kolísá s "
                                                          "periodou rázů");

// The choices in the order of the menu.
constexpr std::array<wave::Trace, 3> heardItems{wave::Trace::Result, wave::Trace::One, wave::Trace::Two};

} // namespace

SoundTool::SoundTool(ToolHost& host, ProbeTool& probe)
    : QObject(&host.window())
    , host_(host)
    , probe_(probe)
    , player_(new SoundPlayer(this))
    , files_(new FileChooser(
          QStandardPaths::MusicLocation, [this] { return &DialogFront::viewOf(host_.window()); },
          QCoreApplication::translate("SoundTool", "Chyba při ukládání zvuku"), this))
{
    // The actions must exist before showAvailability(), which writes to hearAction_. It is called
    // directly because the player was built, and may have looked for its output, before
    // outputsChanged was connected.
    addActions();
    showAvailability();
    connect(player_, &SoundPlayer::outputsChanged, this, &SoundTool::showAvailability);
    connect(player_, &SoundPlayer::lost, this, &SoundTool::stopHearing);
    connect(&host_, &ToolHost::frameShown, this, [this] {
        if (player_->isPlaying())
            player_->addTick(currentTick());
    });
    // Without a probe there is nothing to hear.
    connect(&probe_, &ProbeTool::presenceChanged, this, [this](bool present) {
        // Unchecking emits toggled, so setHearing(false) stops the player; an item already
        // unchecked emits nothing.
        if (!present)
            hearAction_->setChecked(false);
    });
}

SoundTool::~SoundTool() = default;

void SoundTool::addActions()
{
    using Menu = ToolHost::Menu;
    // The host's menus show tooltips: the disabled item's says why there is no sound.
    hearAction_ = host_.addKey(QCoreApplication::translate("SoundTool", "Poslouchat sondu"), QKeySequence(Qt::CTRL | Qt::Key_M), this);
    hearAction_->setCheckable(true);
    host_.add(hearAction_, Menu::Tools);
    // toggled comes from setChecked() as well as from the user, so code can switch the sound off
    // by unchecking the item.
    connect(hearAction_, &QAction::toggled, this, &SoundTool::setHearing);

    heardMenu_ = choiceMenu(QCoreApplication::translate("SoundTool", "Co je slyšet"), QCoreApplication::translate("SoundTool", "Která vlna je slyšet"));
    for (const wave::Trace heard : heardItems) {
        QAction* item = heardMenu_->addAction(TraceNames::caption(heard));
        item->setCheckable(true);
        item->setChecked(heard == heard_);
        // The group is the one choiceMenu() made as a child of the menu; without it findChild()
        // would return null here.
        heardMenu_->findChild<QActionGroup*>()->addAction(item);
        // currentTick() reads heard_ anew each time, so a choice made while the sound plays is
        // heard from the next tick on, without a restart.
        connect(item, &QAction::triggered, this, [this, heard] { heard_ = heard; });
    }
    host_.add(heardMenu_, Menu::Tools);
    carrierMenu_ = choiceMenu(QCoreApplication::translate("SoundTool", "Výška tónu"), QCoreApplication::translate("SoundTool", "Nosný kmitočet zvuku sondy"));
    for (const std::int32_t carrier : wave::carriers) {
        QAction* item = carrierMenu_->addAction(QStringLiteral("%1 Hz").arg(carrier));
        item->setCheckable(true);
        item->setChecked(carrier == carrier_);
        carrierMenu_->findChild<QActionGroup*>()->addAction(item);
        connect(item, &QAction::triggered, this, [this, carrier] { carrier_ = carrier; });
    }
    host_.add(carrierMenu_, Menu::Tools);
    saveAction_ = new QAction(QCoreApplication::translate("SoundTool", "Uložit zvuk sondy…"), this);
    saveAction_->setToolTip(QCoreApplication::translate("SoundTool", "10 s toho, co by bylo slyšet, jako soubor WAV"));
    host_.add(saveAction_, Menu::File);
    connect(saveAction_, &QAction::triggered, this, &SoundTool::openSaveDialog);
    // Last, as all four must have been made. The probe window gets the same objects, so a check or
    // tooltip changed in one place shows in the other.
    probe_.probeWindow().addSoundControls(hearAction_, heardMenu_, carrierMenu_, saveAction_);
}

// A submenu whose items exclude each other.
QMenu* SoundTool::choiceMenu(const QString& title, const QString& accessibleName) const
{
    auto* menu = new QMenu(title, host_.contextMenu());
    menu->setAccessibleName(accessibleName);
    // Owned by the menu and not returned: addActions() finds it again through findChild().
    new QActionGroup(menu); // exclusive
    return menu;
}

// The item stays enabled without an output, so that asking for the sound
// looks for it again and, when there is none, says why over the window; its
// tooltip says so too.
void SoundTool::showAvailability()
{
    // An empty reason means that there is an output. This also runs on outputsChanged, so an old
    // reason gives way to the usual tip once the output is back.
    const QString why = player_->unavailableReason();
    hearAction_->setToolTip(why.isEmpty() ? tr(hearTip) : why);
}

void SoundTool::setHearing(bool on)
{
    if (!on) {
        player_->stop();
        return;
    }
    QString why;
    // start() looks for the output again by itself, so a server that has come back since is found
    // here.
    if (!player_->start(&why)) {
        stopHearing(why);
        return;
    }
    // Placed only after a successful start, so a failed one leaves the drawing without a new
    // probe.
    if (!probe_.column())
        probe_.place(host_.drawingArea().rect().center().x());
    // The first tick goes out at once rather than with the next frame, which may be long in coming
    // if the picture stands still.
    player_->addTick(currentTick());
    hearAction_->setToolTip(tr(hearTip));
}

// The item says why the sound stopped or did not start, and so does a
// tooltip over the window that has the keyboard; the picture goes on.
void SoundTool::stopHearing(const QString& why)
{
    // Keeps toggled from running setHearing(false), so the player is stopped directly below. After
    // SoundPlayer::lost it has stopped already, and a second stop() does nothing more.
    const QSignalBlocker quiet(hearAction_);
    hearAction_->setChecked(false);
    player_->stop();
    showAvailability();
    // Must follow showAvailability(), which sets the usual tip when an output exists although this
    // start or stream failed.
    hearAction_->setToolTip(why);
    QWidget* shown = QApplication::activeWindow() ? QApplication::activeWindow() : &host_.window();
    // Half way across and a third of the way down: in a window of 900 by 600 the tooltip is put at
    // (450, 200).
    QToolTip::showText(shown->mapToGlobal(QPoint(shown->width() / 2, shown->height() / 3)), why, shown);
    shownReason_ = why;
}

std::int32_t SoundTool::column() const
{
    // The fallback is the spot where setHearing() would place a probe, but none is placed, so
    // saving a recording does not change the drawing.
    return probe_.column().value_or(host_.drawingArea().rect().center().x());
}

wave::SoundTick SoundTool::currentTick() const
{
    return wave::probeSound(host_.state(), host_.setup().direction(), column(), heard_, carrier_);
}

QByteArray SoundTool::recording() const
{
    // The state, column, wave and carrier are those of this call; with 480 samples to a tick, 1000
    // ticks make 480,000 samples, 10 s at 48 kHz.
    const std::vector<float> samples = wave::renderTicks(host_.state(), host_.setup().direction(), column(),
                                                         heard_, carrier_, recordedTicks);
    const std::vector<std::uint8_t> bytes = wave::wavFile(samples, wave::soundRate);
    // This constructor copies the data, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool SoundTool::write(const QString& path) { return files_->write(path, recording(), QStringLiteral("Zvuk")); }

bool SoundTool::isSilent(const wave::SoundTick& tick)
{
    // One tone that is not zero is enough to be heard: amplitudes 0 and 5 are not silent. Only
    // this one tick is judged, not a whole recording.
    return tick.tones[0].amplitude == 0 && tick.tones[1].amplitude == 0;
}

// The sound is the one from the moment the user asked. Where nothing moves at
// the probe the file would hold only silence, which the user is told before
// choosing a name: the motion may have been left stopped by mistake.
void SoundTool::openSaveDialog()
{
    // A second request brings the open question forward and keeps the recording made for it. The
    // pointer is a QPointer, so it is null again once the box is deleted.
    if (silenceQuestion_) {
        silenceQuestion_->raise();
        silenceQuestion_->activateWindow();
        return;
    }
    // Rendered before anything is asked, so the time the user takes to answer does not shift what
    // is saved.
    const QByteArray contents = recording();
    if (!files_->dialog() && isSilent(currentTick()))
        askAboutSilence(contents);
    else
        chooseFile(contents);
}

void SoundTool::askAboutSilence(const QByteArray& contents)
{
    QWidget& view = DialogFront::viewOf(host_.window());
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Korvalis"),
                                QCoreApplication::translate("SoundTool", "V místě sondy se nic nepohybuje, a tak by soubor obsahoval %1 s "
                                               "ticha. Zvuk sondy je slyšet, jen když se vlny pohybují.\n\n"
                                               "Uložit přesto ticho?")
                                    .arg(recordedTicks / 100),
                                QMessageBox::NoButton, &view);
    box->setTextFormat(Qt::PlainText);
    QPushButton* save = box->addButton(QCoreApplication::translate("SoundTool", "Uložit ticho"), QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(QCoreApplication::translate("SoundTool", "Zrušit"), QMessageBox::RejectRole);
    // Both Enter and Escape cancel, so silence is saved only by choosing that button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setAccessibleName(QCoreApplication::translate("SoundTool", "Zvuk sondy by byl jen ticho"));
    // The box deletes itself when closed, which clears silenceQuestion_ and lets the next request
    // ask anew.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    silenceQuestion_ = box;
    DialogFront::show(*box, view);
    // The handler holds its own copy of the contents, because it may run after this function and
    // its reference parameter are gone.
    connect(box, &QMessageBox::finished, this, [this, box, save, contents] {
        if (box->clickedButton() == save)
            chooseFile(contents);
    });
}

void SoundTool::chooseFile(const QByteArray& contents)
{
    // Local time to the second, year first so that names sort by age, and without colons, which
    // some file systems refuse.
    const QString name = QStringLiteral("korvalis-sonda-%1.wav")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // The callback ignores its argument and returns the bytes captured at the request, whatever
    // the waves have done since.
    files_->save({QCoreApplication::translate("SoundTool", "Uložit zvuk sondy"), QCoreApplication::translate("SoundTool", "Uložit zvuk sondy do souboru")}, name,
                 {{QStringLiteral("Zvuk WAV (*.wav)"), QStringLiteral("wav")}},
                 [contents](const QString&) { return std::optional<QByteArray>(contents); }, QStringLiteral("Zvuk"));
}
