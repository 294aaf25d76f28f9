#pragma once

#include "wave/ProbeSound.h"
#include "widgets/FileChooser.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class ProbeTool;
class QAction;
class QActionGroup;
class QMenu;
class SoundPlayer;
class ToolHost;

// The probe heard: a tone whose loudness is the envelope of the deflection at
// the probe, and which beats as the traces there do. An item of the drawing
// area's context menu and of the probe window turns it on and off (Ctrl+M);
// two submenus choose what is heard and the carrier; a third item saves ten
// seconds of it as a WAV file. Without a sound output the item's tooltip
// says why, and asking for the sound looks for the output again and, when
// there is still none, shows the reason over the window.
class SoundTool : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t recordedTicks = 1000; // 10 s

    SoundTool(ToolHost& host, ProbeTool& probe);
    ~SoundTool() override;

    QAction* hearAction() const { return hearAction_; }
    QMenu* heardMenu() const { return heardMenu_; }
    QMenu* carrierMenu() const { return carrierMenu_; }
    QAction* saveAction() const { return saveAction_; }
    SoundPlayer& player() const { return *player_; }
    wave::Trace heard() const { return heard_; }
    std::int32_t carrier() const { return carrier_; }

    // The tones of the state as it is, at the probe (the middle of the area
    // without one).
    wave::SoundTick currentTick() const;
    // Ten seconds of what would be heard from now on, as a WAV file.
    QByteArray recording() const;
    // Writes the recording; a failure shows the error box.
    bool write(const QString& path);
    // The dialog that asks where to save the recording; where nothing
    // moves at the probe, a question whether to save the silence first.
    void openSaveDialog();
    // The last reason shown over the window for sound that did not play.
    QString shownReason() const { return shownReason_; }
    QFileDialog* saveDialog() const { return files_->dialog(); }
    QMessageBox* silenceQuestion() const { return silenceQuestion_; }
    QMessageBox* errorBox() const { return files_->errorBox(); }
    // Whether a tick's tones are both silent.
    static bool isSilent(const wave::SoundTick& tick);

private:
    void addActions();
    QMenu* choiceMenu(const QString& title, const QString& accessibleName) const;
    void askAboutSilence(const QByteArray& contents);
    void chooseFile(const QByteArray& contents);
    void setHearing(bool on);
    void stopHearing(const QString& why);
    void showAvailability();
    std::int32_t column() const;

    ToolHost& host_;
    ProbeTool& probe_;
    SoundPlayer* player_;
    QAction* hearAction_ = nullptr;
    QMenu* heardMenu_ = nullptr;
    QMenu* carrierMenu_ = nullptr;
    QAction* saveAction_ = nullptr;
    wave::Trace heard_ = wave::Trace::Result;
    std::int32_t carrier_ = wave::defaultCarrier;
    FileChooser* files_;
    QPointer<QMessageBox> silenceQuestion_;
    QString shownReason_;
};
