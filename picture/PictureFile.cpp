/*
 * Encodes a picture into bytes and passes them on to be written. contents() picks the encoder by
 * the end of the name and runs it into a memory buffer; save() gives the finished bytes to
 * SavedFile, or returns the memory message when there are none.
 */
#include "picture/PictureFile.h"

#include "picture/FramePicture.h"
#include "picture/SvgPicture.h"
#include "widgets/SavedFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>

namespace {

const QString description = QStringLiteral("Description");

// Only marked for translation here; save() translates it when it is needed.
const char* const noMemory = QT_TRANSLATE_NOOP("PictureFile", "nedostatek paměti pro obrázek");

// The file's contents are made in memory and written in one piece: the file
// then reports why a write failed, where an encoder would only see it fail.
bool encodePng(QBuffer& buffer, const FramePicture& picture, qreal devicePixelRatio)
{
    QImage image = picture.imageWithStrip(devicePixelRatio);
    if (image.isNull())
        return false;
    // The writer puts the image's texts into the PNG, so they have to be set before write().
    image.setText(QStringLiteral("Title"), PictureFile::title());
    image.setText(description, picture.snapshot().settingsLine());
    image.setText(QStringLiteral("Software"), PictureFile::software());
    const FramePicture::Note& note = picture.note();
    // An empty key means that the picture carries no note.
    if (!note.key.isEmpty())
        image.setText(note.key, note.text);
    QImageWriter writer(&buffer, "png");
    return writer.write(image);
}

bool encodeSvg(QBuffer& buffer, const FramePicture& picture)
{
    const QByteArray document = SvgPicture::document(picture);
    // An empty document and a short write both count as failure.
    return !document.isEmpty() && buffer.write(document) == document.size();
}

} // namespace

PictureFile::Format PictureFile::formatOf(const QString& path)
{
    // "vlny.SVG" gives Svg; "vlny" and "vlny.svg.png" give Png.
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? Svg : Png;
}

QString PictureFile::suffix(Format format)
{
    return format == Svg ? QStringLiteral("svg") : QStringLiteral("png");
}

QString PictureFile::title()
{
    return QCoreApplication::translate("PictureFile", "Korvalis: skládání dvou vln");
}

QString PictureFile::software()
{
    return QStringLiteral("Korvalis " KORVALIS_VERSION);
}

std::optional<QByteArray> PictureFile::contents(const QString& path, const FramePicture& picture,
                                                qreal devicePixelRatio)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = formatOf(path) == Svg ? encodeSvg(buffer, picture) : encodePng(buffer, picture, devicePixelRatio);
    if (!encoded)
        return std::nullopt;
    // The buffer was opened without an array of its caller's, so it keeps its own; the returned
    // bytes outlive it.
    return buffer.data();
}

QString PictureFile::save(const QString& path, const FramePicture& picture, qreal devicePixelRatio)
{
    const std::optional<QByteArray> bytes = contents(path, picture, devicePixelRatio);
    if (!bytes)
        return QCoreApplication::translate("PictureFile", noMemory);
    return SavedFile::write(path, *bytes);
}
