#pragma once

#include "SoakFiles.h"
#include "lesson/LessonSetup.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QFileDialog;
class QMessageBox;
class ToolHost;

// What came of each file the soak run chose: a set-up opened from a known
// file is the file's, one opened from a file to refuse gets its box and
// changes nothing, a set-up saved reads back as the window's, a picture
// saved carries the set-up of the moment it was asked for, a sound saved is
// a WAV file, a save into a missing folder gets its box and writes nothing,
// and a cancelled dialog changes nothing. An animation is written after its
// dialog, under a progress bar, so only its box tells how it went; the file
// dialog of a tool the check does not know is only counted. A known file saved becomes one
// to open later.
class FileCheck : public QObject {
    Q_OBJECT
public:
    using Finding = std::function<void(const std::string&)>;
    using Count = std::function<void(const std::string&)>;

    FileCheck(ToolHost& host, SoakFiles& files, Finding finding, Count count);

    // Follows a file dialog from the first time it is seen to its end.
    void watch(QFileDialog& dialog);
    bool watches(const QFileDialog& dialog) const;
    // The set-up as it stands, for a file about to be dropped onto the window.
    void beforeDrop();
    // The file dropped, once the window had it.
    void dropped(const QString& path);

private:
    enum class Kind { OpenSetup, SaveSetup, SavePicture, SaveSound, SaveAnimation, Other };
    struct Watched {
        Kind kind;
        LessonSetup atOpen;
        bool wasRunning;
        QPointer<QMessageBox> boxBefore;
        QString chosen; // the file the dialog handed on
    };

    void finished(QFileDialog* dialog, int result);
    void opened(const QString& path, const Watched& watched);
    void saved(const QString& path, const Watched& watched);
    void expectUnchanged(const Watched& watched, const std::string& what);
    bool newBox(const Watched& watched) const;
    QMessageBox* boxOf(Kind kind) const;
    LessonSetup current() const;
    bool running() const;

    ToolHost& host_;
    SoakFiles& files_;
    Finding finding_;
    Count count_;
    std::map<const QFileDialog*, Watched> watched_;
    Watched drop_{};
};
