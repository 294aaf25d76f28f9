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

void FileChooser::showError(const QString& sentence, const QString& path, const QString& reason)
{
    FileErrorBox::replace(errorBox_, front_(), sentence, path, reason, errorName_);
}
