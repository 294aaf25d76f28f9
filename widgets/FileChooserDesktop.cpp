/*
 * Runs the save and open dialogs and writes the file that was picked. save() is choose() with a
 * callback that makes the contents and hands them to write(), so nothing is made before a name is
 * accepted. Both dialogs start in folder(), which write() moves only after a success.
 */
#include "widgets/FileChooser.h"

#include "widgets/FileError.h"
#include "widgets/FileErrorBox.h"
#include "widgets/SavedFile.h"

#include <cerrno>
#include <utility>

// The desktop's dialogs: the system's folders, the file written where the
// user chose.
void FileChooser::save(const Dialog& dialog, const QString& name, const std::vector<Type>& types,
                       Contents contents, const QString& what)
{
    choose(dialog, name, types, [this, contents = std::move(contents), what](const QString& path) {
        write(path, contents(path), what);
    });
}

void FileChooser::choose(const Dialog& dialog, const QString& name, const std::vector<Type>& types,
                         std::function<void(const QString& path)> chosen)
{
    // The dialog deletes itself on closing, which empties this pointer. While one is open, a
    // second call only raises it, and the new callback is dropped.
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    QFileDialog* saving = newDialog(dialog, QFileDialog::AcceptSave);
    saving->setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const Type& type : types)
        filters << type.filter;
    saving->setNameFilters(filters);
    if (!types.empty()) {
        saving->selectNameFilter(types.front().filter);
        // filterSelected is connected further down, so the first type's suffix is set here by
        // hand.
        saving->setDefaultSuffix(types.front().suffix);
    }
    propose(*saving, folder(), name);
    connect(saving, &QFileDialog::filterSelected, this,
            [this, types](const QString& filter) { followType(types, filter); });
    showDialog(std::move(chosen));
}

void FileChooser::open(const Dialog& dialog, const QStringList& filters,
                       std::function<void(const QString& path)> opened)
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    QFileDialog* opening = newDialog(dialog, QFileDialog::AcceptOpen);
    opening->setFileMode(QFileDialog::ExistingFile);
    opening->setNameFilters(filters);
    propose(*opening, folder(), {});
    showDialog(std::move(opened));
}

bool FileChooser::write(const QString& path, const std::optional<QByteArray>& contents, const QString& what)
{
    // Missing contents are reported as lack of memory; an empty array is still written. An empty
    // failure text means success.
    const QString failure = contents ? SavedFile::write(path, *contents) : FileError::text(ENOMEM);
    if (failure.isEmpty()) {
        remember(path);
        return true;
    }
    showError(FileErrorBox::notSaved(what), path, failure);
    return false;
}
