#pragma once

#include "widgets/LastFolder.h"

#include <QByteArray>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Opening and saving one kind of file, the same way for every kind: the
// dialog with its types and a proposed name, the folder it opens in (the
// last one that worked), one dialog at a time, in front of the view the user
// sees with the keyboard, the file written whole or not at all, and the box
// that says why a file could not be saved or opened.
//
// The chosen file is handed on through a callback once the dialog has
// closed, never from inside it, so that a box the callback opens stays in
// front. In the browser (FileChooserBrowser.cpp) the same calls go to the
// browser's own file chooser and downloads.
class FileChooser : public QObject {
    Q_OBJECT
public:
    // A type of file that the dialog offers: its filter ("Obrázek PNG
    // (*.png)") and the suffix a name of that type ends in.
    struct Type {
        QString filter;
        QString suffix;
    };
    // The dialog's title and accessible name.
    struct Dialog {
        QString title;
        QString accessibleName;
    };
    // The file's contents for the chosen name, none when there was not the
    // memory to make them.
    using Contents = std::function<std::optional<QByteArray>(const QString& path)>;

    // first: the user's folder for this kind of file, where the dialog opens
    // until a file was read or written; front: the view the dialogs and
    // boxes belong to when they open; errorName: the boxes' accessible name.
    FileChooser(QStandardPaths::StandardLocation first, std::function<QWidget*()> front, QString errorName,
                QObject* parent);

    // The save dialog, proposing the name in the folder, the first type
    // chosen; choosing another type changes the name's suffix. Once a name
    // is chosen, its contents are written there; what: the thing saved as
    // the subject of the box's sentence ("Obrázek"). An open dialog comes to
    // the front instead.
    void save(const Dialog& dialog, const QString& name, const std::vector<Type>& types, Contents contents,
              const QString& what);
    // The same save dialog, which hands the chosen name to chosen, for
    // contents that are made after the name is chosen (and then written
    // with write()).
    void choose(const Dialog& dialog, const QString& name, const std::vector<Type>& types,
                std::function<void(const QString& path)> chosen);
    // The open dialog; the chosen file's path goes to opened.
    void open(const Dialog& dialog, const QStringList& filters, std::function<void(const QString& path)> opened);

    // Writes the contents into the file, whole or not at all, and remembers
    // its folder; a failure shows the box. Whether it was written.
    bool write(const QString& path, const std::optional<QByteArray>& contents, const QString& what);
    // The box for a file that failed; sentence with %1 where the name goes.
    void showError(const QString& sentence, const QString& path, const QString& reason);
    // Remembers the folder of a file read or written.
    void remember(const QString& path) { folder_.remember(path); }

    QString folder() const { return folder_.path(); }
    QFileDialog* dialog() const { return dialog_; }
    QMessageBox* errorBox() const { return errorBox_; }

    // The dialog's folder and the name in its name field, as the dialog is
    // given them: the folder with the system's separators, the name alone,
    // since a whole path in the name field is refused by some systems'
    // dialogs.
    static void propose(QFileDialog& dialog, const QString& folder, const QString& name);

private:
    QFileDialog* newDialog(const Dialog& dialog, QFileDialog::AcceptMode mode);
    void followType(const std::vector<Type>& types, const QString& filter);
    void showDialog(std::function<void(const QString& path)> chosen);

    std::function<QWidget*()> front_;
    QString errorName_;
    LastFolder folder_;
    QPointer<QFileDialog> dialog_;
    QPointer<QMessageBox> errorBox_;
};
