#pragma once

#include "lesson/Lesson.h"
#include "lesson/LessonSetup.h"
#include "lesson/QrCodeView.h"
#include "widgets/FileChooser.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class PhysicsTools;
class MarkerTool;
class ReflectionTool;
class StopwatchTool;
class PictureTools;
class QAction;
class ToolHost;

// A lesson's set-up in files: open one (Ctrl+O, or a file dropped onto the
// window), save one (Ctrl+Shift+S), and back to the start picture (Ctrl+R),
// from the menus and as keys of the window. Every
// picture the program saves carries the set-up too, so a saved PNG or SVG
// opens as its set-up. A file that cannot be opened changes nothing and gets
// an error box that names it and says why. The tools belong to the window.
class LessonTools : public QObject {
    Q_OBJECT
public:
    LessonTools(ToolHost& host, PictureTools& pictures, PhysicsTools& physics, ReflectionTool& reflection);

    // The window's set-up as it stands, and one put in its place.
    LessonSetup current() const;
    void apply(const LessonSetup& lesson);

    // Opens the file's set-up; a failure shows the error box. Whether it opened.
    bool openFile(const QString& path);
    // Saves the set-up as it stands; a failure shows the error box.
    bool saveFile(const QString& path);
    // Opens a set-up's text (from the page's address); a failure shows the
    // error box. Whether it opened.
    bool openText(const QByteArray& text);
    // The link to the program's page with the set-up as it stands.
    QString link() const;

    // Told every lesson a file held (a set-up file or a picture is one of
    // one step), after its first step was applied.
    void setLessonOpened(std::function<void(const Lesson&)> opened) { lessonOpened_ = std::move(opened); }

    struct Actions {
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* reset = nullptr;
        // Only where the program has a web page (PageAddress).
        QAction* copyLink = nullptr;
        QAction* linkCode = nullptr;
    };
    const Actions& actions() const { return actions_; }

    // The folder the dialogs open in: the last one a set-up was opened from
    // or saved in while the program runs, at first the user's documents.
    QString folder() const { return files_->folder(); }
    QFileDialog* fileDialog() const { return files_->dialog(); }
    QMessageBox* errorBox() const { return files_->errorBox(); }
    // The full-screen QR code of the link, once it was asked for.
    QrCodeView* codeView() const { return codeView_; }

public slots:
    void showOpenDialog();
    void showSaveDialog();
    void startAgain();
    void showLinkCode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addAction(const QString& text, const QKeySequence& key, void (LessonTools::*slot)());
    void showError(const QString& sentence, const QString& path, const QString& reason);
    MarkerTool& markers() const;
    StopwatchTool& stopwatch() const;
    std::int32_t stopwatchReading() const;

    ToolHost& host_;
    PictureTools& pictures_;
    PhysicsTools& physics_;
    ReflectionTool& reflection_;
    Actions actions_;
    FileChooser* files_;
    QPointer<QrCodeView> codeView_;
    std::function<void(const Lesson&)> lessonOpened_;
};
