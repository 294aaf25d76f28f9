/*
 * Joins the file chooser to the picture encoder. open() hands the chooser a function that encodes
 * once a path is known, while write() encodes at once for a path already given.
 */
#include "picture/PictureSaving.h"

#include "picture/PictureFile.h"

#include <QCoreApplication>
#include <QDateTime>

#include <memory>

namespace {

QString what()
{
    return QCoreApplication::translate("PictureSaving", "Obrázek");
}

} // namespace

PictureSaving::PictureSaving(std::function<QWidget*()> front, QObject* parent)
    : QObject(parent)
    , chooser_(new FileChooser(QStandardPaths::PicturesLocation, std::move(front),
                               QCoreApplication::translate("PictureSaving", "Chyba při ukládání obrázku"), this))
{
}

QString PictureSaving::defaultFileName()
{
    return QStringLiteral("korvalis-%1.png")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

// The picture is the one on the screen when the user asked to save it; the
// waves go on moving behind the dialog.
void PictureSaving::open(const FramePicture& picture, qreal devicePixelRatio)
{
    // Copies of the callback share this one picture, which lives as long as the last of them.
    auto chosen = std::make_shared<FramePicture>(picture);
    chooser_->save({QCoreApplication::translate("PictureSaving", "Uložit obrázek"), QCoreApplication::translate("PictureSaving", "Uložit obrázek do souboru")},
                   defaultFileName(),
                   {{QCoreApplication::translate("PictureSaving", "Obrázek PNG (*.png)"), PictureFile::suffix(PictureFile::Png)},
                    {QStringLiteral("Kresba SVG (*.svg)"), PictureFile::suffix(PictureFile::Svg)}},
                   [chosen, devicePixelRatio](const QString& path) {
                       // The path decides the format, so a name ending in .svg is encoded as SVG
                       // whichever filter is selected.
                       return PictureFile::contents(path, *chosen, devicePixelRatio);
                   },
                   what());
}

bool PictureSaving::write(const QString& path, const FramePicture& picture, qreal devicePixelRatio)
{
    // Contents that could not be made are passed on as they are, so the chooser reports that
    // failure too.
    return chooser_->write(path, PictureFile::contents(path, picture, devicePixelRatio), what());
}
