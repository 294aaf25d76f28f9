#pragma once

#include "picture/FramePicture.h"
#include "widgets/FileChooser.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

// Saving the picture to a file through the file chooser: the save dialog with
// its dated name, PNG or SVG, and the error box of a save that failed.
class PictureSaving : public QObject {
    Q_OBJECT
public:
    // front gives the view that the dialog and the error box belong to.
    PictureSaving(std::function<QWidget*()> front, QObject* parent);

    // Opens the dialog for the picture as it is now, written at the given
    // device pixel ratio once a name is chosen; an open dialog comes to the
    // front instead.
    void open(const FramePicture& picture, qreal devicePixelRatio);
    // Writes the picture into the file; a failure shows an error box.
    bool write(const QString& path, const FramePicture& picture, qreal devicePixelRatio);

    // The folder the dialog opens in: the last one a picture was saved in
    // while the program runs, at first the user's pictures folder.
    QString folder() const { return chooser_->folder(); }
    static QString defaultFileName();

    QFileDialog* dialog() const { return chooser_->dialog(); }
    QMessageBox* errorBox() const { return chooser_->errorBox(); }

private:
    FileChooser* chooser_;
};
