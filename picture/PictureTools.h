#pragma once

#include "picture/AboutBox.h"
#include "picture/FramePicture.h"
#include "picture/BrowserKeys.h"
#include "picture/KeysDialog.h"
#include "picture/PictureSaving.h"
#include "picture/ProjectorControl.h"
#include "picture/TracePalette.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class ToolHost;

// The menu and the keys of the ways the picture leaves the main window.
// Through the menus and their keys: copy the picture with its settings, save
// it as PNG or SVG (PictureSaving), a projector view (ProjectorControl), a
// choice of colours, a list of the keys and a word about the program
// (AboutBox). The keys work in the main window and in the projector view.
// The tools belong to the window and go with it.
class PictureTools : public QObject {
    Q_OBJECT
public:
    explicit PictureTools(ToolHost& host);
    ~PictureTools() override;

    struct Actions {
        QAction* copy = nullptr;
        QAction* save = nullptr;
        QAction* projector = nullptr;
        std::array<QAction*, 3> palettes{};
        QAction* keys = nullptr;
        QAction* about = nullptr;
    };
    const Actions& actions() const { return actions_; }

    const TracePalette& palette() const { return palette_; }
    void setPalette(TracePalette::Kind kind);

    // The picture as it stands, for the clipboard, a file or the projector:
    // one look wherever it goes, with the note that its files carry.
    FramePicture printPicture() const;
    // Gives the note of every picture from now on, at the moment it is taken.
    void setPictureNote(std::function<FramePicture::Note()> note) { pictureNote_ = std::move(note); }

    // The rows of the keys window: every key the window and the projector
    // answer, the controls' own keys included; in a web page, the keys the
    // browser keeps name the menu of their command.
    std::vector<KeysDialog::Row> keyRows(bool inPage = BrowserKeys::inPage()) const;

    // Writes the picture into the file; a failure shows an error box.
    bool writePicture(const QString& path, const FramePicture& picture);

    ProjectorView* projector() const { return projector_->view(); }
    // A text before the projector's second settings line, such as a lesson's
    // step ("2/3 Rázy"); none when empty.
    // The heading of the projector's settings line (a lesson's step), which
    // every view that shows the line follows.
    void setProjectorHeading(const QString& heading);
    const QString& projectorHeading() const { return projector_->heading(); }
    QFileDialog* saveDialog() const { return saving_->dialog(); }
    KeysDialog* keysDialog() const { return keysDialog_; }
    QMessageBox* errorBox() const { return saving_->errorBox(); }
    QMessageBox* aboutBox() const { return about_.box(); }
    // The folder the save dialog opens in.
    QString saveFolder() const { return saving_->folder(); }
    static QString defaultFileName() { return PictureSaving::defaultFileName(); }

signals:
    void projectorHeadingChanged(const QString& heading);

public slots:
    void copyPicture();
    void savePicture();
    void toggleProjector();
    void showKeys();
    void showAbout();

private:
    void createMenuActions();
    QAction* addAction(const QString& text, const QKeySequence& key, void (PictureTools::*slot)());
    KeysDialog::Row menuBarRow() const;
    QString barMenuOf(const QAction& action) const;
    QWidget* dialogParent() const;
    void showInFront(QDialog& dialog) const;
    qreal pictureRatio() const;

    ToolHost& host_;
    TracePalette palette_;
    Actions actions_;
    PictureSaving* saving_ = nullptr;
    ProjectorControl* projector_ = nullptr;
    AboutBox about_;
    QPointer<KeysDialog> keysDialog_;
    std::function<FramePicture::Note()> pictureNote_;
};
