#include "picture/PictureSaving.h"

#include "picture/PictureFile.h"
#include "widgets/FileErrorBox.h"
#include "widgets/ScreenFit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

const char* const pngFilter = QT_TRANSLATE_NOOP("PictureSaving", "Obrázek PNG (*.png)");
const char* const svgFilter = QT_TRANSLATE_NOOP("PictureSaving", "Kresba SVG (*.svg)");

} // namespace

PictureSaving::PictureSaving(std::function<QWidget*()> front, QObject* parent)
    : QObject(parent)
    , front_(std::move(front))
{
}

QString PictureSaving::defaultFileName()
{
    return QStringLiteral("korvalis-%1.png")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

// The picture is the one on the screen when the user asked to save it; the
// dialog is window-modal but leaves the event loop to the application, so the
// waves go on moving behind it.
void PictureSaving::open(const FramePicture& picture, qreal devicePixelRatio)
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    auto chosen = std::make_shared<FramePicture>(picture);
    auto* dialog =
        new QFileDialog(front_(), tr("Uložit obrázek"), QDir(folder()).filePath(defaultFileName()));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({tr(pngFilter), tr(svgFilter)});
    dialog->selectNameFilter(tr(pngFilter));
    dialog->setDefaultSuffix(PictureFile::suffix(PictureFile::Png));
    dialog->setAccessibleName(tr("Uložit obrázek do souboru"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::filterSelected, this, &PictureSaving::suggestSuffix);
    connect(dialog, &QFileDialog::fileSelected, this, [this, chosen, devicePixelRatio](const QString& path) {
        if (write(path, *chosen, devicePixelRatio))
            folder_.remember(path);
    });
    dialog->setWindowModality(Qt::WindowModal);
    dialog_ = dialog;
    ScreenFit::showInFront(*dialog, *front_());
}

// Choosing the other type changes the suffix of the name in the dialog, and
// the suffix a name without one is given.
void PictureSaving::suggestSuffix(const QString& nameFilter)
{
    const QString suffix = PictureFile::suffix(nameFilter == tr(svgFilter) ? PictureFile::Svg : PictureFile::Png);
    dialog_->setDefaultSuffix(suffix);
    const QStringList chosen = dialog_->selectedFiles();
    if (chosen.size() != 1)
        return;
    const QFileInfo file(chosen.front());
    const QString current = file.suffix().toLower();
    if (current == QStringLiteral("png") || current == QStringLiteral("svg"))
        dialog_->selectFile(file.completeBaseName() + QLatin1Char('.') + suffix);
}

bool PictureSaving::write(const QString& path, const FramePicture& picture, qreal devicePixelRatio)
{
    const QString failure = PictureFile::save(path, picture, devicePixelRatio);
    if (failure.isEmpty())
        return true;
    FileErrorBox::replace(errorBox_, front_(), FileErrorBox::notSaved(tr("Obrázek")), path, failure,
                          tr("Chyba při ukládání obrázku"));
    return false;
}
