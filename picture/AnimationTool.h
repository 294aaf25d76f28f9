#pragma once

#include "picture/AnimationDialog.h"
#include "picture/AnimationJob.h"
#include "picture/FramePicture.h"
#include "widgets/FileChooser.h"

#include <QMessageBox>
#include <QObject>
#include <QProgressDialog>
#include <QPointer>
#include <QString>

#include <optional>

class PictureTools;
class QAction;
class ToolHost;

// Saving the motion as an animated GIF for slides: the choices
// (AnimationDialog), the file's name (the file chooser), then the frames
// written on the event loop (AnimationJob) under a progress bar that
// cancels, while the window goes on moving; at the end a box tells the
// file's size. The picture is the print picture of the moment it was asked
// for, in the chosen palette, with its settings strip. Its item is put in a
// menu by the program's list (lesson/TeachingMenu).
class AnimationTool : public QObject {
    Q_OBJECT
public:
    AnimationTool(ToolHost& host, PictureTools& pictures);

    QAction* action() const { return action_; }
    AnimationDialog* dialog() const { return dialog_; }
    QProgressDialog* progress() const { return progress_; }
    QMessageBox* doneBox() const { return doneBox_; }
    FileChooser& chooser() const { return *chooser_; }

    // The choices taken, the file's name chosen: writes the animation.
    void save(const FramePicture& picture, int frames, int step, const QString& path);
    static QString defaultFileName();
    // The sentence of the box after the file was written.
    static QString doneText(int frames, int step, qint64 bytes);

public slots:
    void ask();

private:
    QWidget* front() const;
    void finish(const QString& path, const std::optional<QByteArray>& bytes, int frames, int step);

    ToolHost& host_;
    PictureTools& pictures_;
    QAction* action_;
    FileChooser* chooser_;
    QPointer<AnimationDialog> dialog_;
    QPointer<AnimationJob> job_;
    QPointer<QProgressDialog> progress_;
    QPointer<QMessageBox> doneBox_;
};
