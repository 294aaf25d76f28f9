#include "widgets/FileChooser.h"

#include "widgets/DialogFront.h"
#include "widgets/FileError.h"
#include "widgets/FileErrorBox.h"
#include "widgets/SavedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cerrno>
#include <memory>
#include <utility>

FileChooser::FileChooser(QStandardPaths::StandardLocation first, std::function<QWidget*()> front,
                         QString errorName, QObject* parent)
    : QObject(parent)
    , front_(std::move(front))
    , errorName_(std::move(errorName))
    , folder_(first)
{
}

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

// Window-modal, but the event loop stays the application's, so the waves go
// on moving behind the dialog.
QFileDialog* FileChooser::newDialog(const Dialog& dialog, QFileDialog::AcceptMode mode)
{
    auto* created = new QFileDialog(front_(), dialog.title);
    created->setAcceptMode(mode);
    created->setAccessibleName(dialog.accessibleName);
    created->setAttribute(Qt::WA_DeleteOnClose);
    created->setWindowModality(Qt::WindowModal);
    dialog_ = created;
    return created;
}

void FileChooser::propose(QFileDialog& dialog, const QString& folder, const QString& name)
{
    dialog.setDirectory(QDir::toNativeSeparators(folder));
    if (!name.isEmpty())
        dialog.selectFile(name);
}

// The file is handed on once the dialog has closed and its view has the
// keyboard again.
void FileChooser::showDialog(std::function<void(const QString& path)> chosen)
{
    QFileDialog* dialog = dialog_;
    auto path = std::make_shared<QString>();
    connect(dialog, &QFileDialog::fileSelected, this, [path](const QString& file) { *path = file; });
    DialogFront::show(*dialog, *dialog->parentWidget());
    connect(dialog, &QDialog::finished, this, [path, chosen = std::move(chosen)](int result) {
        if (result == QDialog::Accepted && !path->isEmpty())
            chosen(*path);
    });
}

// Choosing another type changes the suffix of the name in the dialog, and
// the suffix a name without one is given.
void FileChooser::followType(const std::vector<Type>& types, const QString& filter)
{
    QString suffix;
    QStringList suffixes;
    for (const Type& type : types) {
        suffixes << type.suffix;
        if (type.filter == filter)
            suffix = type.suffix;
    }
    if (suffix.isEmpty() || !dialog_)
        return;
    dialog_->setDefaultSuffix(suffix);
    const QStringList chosen = dialog_->selectedFiles();
    if (chosen.size() != 1)
        return;
    const QFileInfo file(chosen.front());
    if (suffixes.contains(file.suffix().toLower()))
        dialog_->selectFile(file.completeBaseName() + QLatin1Char('.') + suffix);
}

bool FileChooser::write(const QString& path, const std::optional<QByteArray>& contents, const QString& what)
{
    const QString failure = contents ? SavedFile::write(path, *contents) : FileError::text(ENOMEM);
    if (failure.isEmpty()) {
        remember(path);
        return true;
    }
    showError(FileErrorBox::notSaved(what), path, failure);
    return false;
}

void FileChooser::showError(const QString& sentence, const QString& path, const QString& reason)
{
    FileErrorBox::replace(errorBox_, front_(), sentence, path, reason, errorName_);
}
