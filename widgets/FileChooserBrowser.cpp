#include "widgets/FileChooser.h"

#include "widgets/DialogFront.h"
#include "widgets/FileError.h"
#include "widgets/FileErrorBox.h"
#include "widgets/SavedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include <cerrno>
#include <utility>

// The browser's own file chooser and downloads. Qt's file dialog in a page
// shows only the page's memory, which the user cannot reach and which is
// lost with the page: a file to open comes from the browser's chooser, and
// a file saved goes out as a download under the proposed name, where the
// browser asks for its place or puts it among the downloads.

namespace {

// Where a file from the browser's chooser is put for the reader: the page's
// memory, under the name the user's file has.
QString openedPath(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return QDir(QDir::tempPath()).filePath(name.isEmpty() ? QStringLiteral("soubor") : name);
}

} // namespace

void FileChooser::save(const Dialog& dialog, const QString& name, const std::vector<Type>& types,
                       Contents contents, const QString& what)
{
    choose(dialog, name, types, [this, contents = std::move(contents), what](const QString& path) {
        write(path, contents(path), what);
    });
}

// The name is handed on after the call returns, as the desktop's dialog
// hands it on after it closed. Where the file may be saved in more than
// one type (a picture as PNG or SVG), a box asks which, as the desktop's
// dialog offers them, and the name takes the chosen type's suffix; the
// name goes on once the box has closed.
void FileChooser::choose(const Dialog& dialog, const QString& name, const std::vector<Type>& types,
                         std::function<void(const QString& path)> chosen)
{
    if (types.size() < 2) {
        QMetaObject::invokeMethod(this, [name, chosen = std::move(chosen)] { chosen(name); }, Qt::QueuedConnection);
        return;
    }
    QWidget* front = front_();
    auto* box = new QMessageBox(QMessageBox::Question, dialog.title, tr("V jakém formátu soubor uložit?"),
                                QMessageBox::NoButton, front);
    box->setAccessibleName(dialog.accessibleName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    const QString base = QFileInfo(name).completeBaseName();
    for (const Type& type : types) {
        QPushButton* button = box->addButton(type.filter, QMessageBox::AcceptRole);
        connect(button, &QPushButton::clicked, this,
                [chosen, named = base + QLatin1Char('.') + type.suffix] { chosen(named); }, Qt::QueuedConnection);
        if (!box->defaultButton())
            box->setDefaultButton(button);
    }
    box->addButton(tr("Zrušit"), QMessageBox::RejectRole);
    if (front)
        DialogFront::show(*box, *front);
    else
        box->setVisible(true);
}

void FileChooser::open(const Dialog&, const QStringList& filters, std::function<void(const QString& path)> opened)
{
    QFileDialog::getOpenFileContent(filters.join(QStringLiteral(";;")),
                                    [this, opened = std::move(opened)](const QString& fileName, const QByteArray& bytes) {
                                        if (fileName.isEmpty())
                                            return;
                                        const QString path = openedPath(fileName);
                                        const QString failure = SavedFile::write(path, bytes);
                                        if (!failure.isEmpty()) {
                                            showError(tr("Soubor „%1“ se nepodařilo otevřít."), fileName, failure);
                                            return;
                                        }
                                        opened(path);
                                    });
}

bool FileChooser::write(const QString& path, const std::optional<QByteArray>& contents, const QString& what)
{
    if (!contents) {
        showError(FileErrorBox::notSaved(what), path, FileError::text(ENOMEM));
        return false;
    }
    QFileDialog::saveFileContent(*contents, QFileInfo(path).fileName());
    return true;
}
