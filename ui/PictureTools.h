#pragma once

#include "FramePicture.h"
#include "KeysDialog.h"
#include "ProjectorView.h"
#include "TracePalette.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QAbstractButton;
class QAction;
class WaveWindow;

// The ways the picture leaves the main window, and keys for the whole window.
// Through the drawing area's context menu and its keys: copy the picture with
// its settings, save it as PNG or SVG, a projector view, a choice of colours,
// a list of the keys and a word about the program. Window-wide keys stop and
// start the waves, step them and show or hide each trace, each by clicking its
// control. The keys work in the main window and in the projector view. The
// tools belong to the window and go with it.
class PictureTools : public QObject {
    Q_OBJECT
public:
    explicit PictureTools(WaveWindow& window);
    ~PictureTools() override;

    struct Actions {
        QAction* copy = nullptr;
        QAction* save = nullptr;
        QAction* projector = nullptr;
        std::array<QAction*, 3> palettes{};
        QAction* keys = nullptr;
        QAction* about = nullptr;
        QAction* stopStart = nullptr;
        QAction* stepForward = nullptr;
        QAction* stepBack = nullptr;
        std::array<QAction*, 3> showTrace{};
    };
    const Actions& actions() const { return actions_; }

    const TracePalette& palette() const { return palette_; }
    void setPalette(TracePalette::Kind kind);

    // The picture as it stands, for the clipboard, a file or the projector:
    // one look wherever it goes.
    FramePicture printPicture() const;

    // The rows of the keys window: every key the window and the projector
    // answer, the controls' own keys included.
    std::vector<KeysDialog::Row> keyRows() const;

    // Writes the picture into the file; a failure shows an error box.
    bool writePicture(const QString& path, const FramePicture& picture);

    ProjectorView* projector() const { return projector_; }
    QFileDialog* saveDialog() const { return saveDialog_; }
    KeysDialog* keysDialog() const { return keysDialog_; }
    QMessageBox* errorBox() const { return errorBox_; }
    QMessageBox* aboutBox() const { return aboutBox_; }
    // The folder the save dialog opens in: the last one chosen while the
    // program runs, at first the user's pictures folder.
    QString saveFolder() const;
    static QString defaultFileName();

public slots:
    void copyPicture();
    void savePicture();
    void toggleProjector();
    void showKeys();
    void showAbout();

private:
    void createMenuActions();
    void createWindowKeys();
    QAction* addAction(const QString& text, const QKeySequence& key, void (PictureTools::*slot)());
    QAction* addClick(const QString& text, const QKeySequence& key, QAbstractButton* control);
    void suggestSuffix(const QString& nameFilter);
    QWidget* dialogParent() const;
    qreal pictureRatio() const;

    WaveWindow& window_;
    TracePalette palette_;
    Actions actions_;
    std::vector<QAction*> keyActions_;
    QPointer<ProjectorView> projector_;
    QPointer<QFileDialog> saveDialog_;
    QPointer<KeysDialog> keysDialog_;
    QPointer<QMessageBox> errorBox_;
    QPointer<QMessageBox> aboutBox_;
    QString lastFolder_;
};
