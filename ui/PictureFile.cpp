#include "PictureFile.h"

#include "FileError.h"
#include "FramePicture.h"
#include "SvgPicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

namespace {

const QString description = QStringLiteral("Description");

const QString noMemory = QStringLiteral("nedostatek paměti pro obrázek");

// The file's contents are made in memory and written in one piece: the file
// then reports why a write failed, where an encoder would only see it fail.
bool encodePng(QBuffer& buffer, const FramePicture& picture, qreal devicePixelRatio)
{
    QImage image = picture.imageWithStrip(devicePixelRatio);
    if (image.isNull())
        return false;
    image.setText(QStringLiteral("Title"), PictureFile::title());
    image.setText(description, picture.snapshot().settingsLine());
    image.setText(QStringLiteral("Software"), PictureFile::software());
    QImageWriter writer(&buffer, "png");
    return writer.write(image);
}

bool encodeSvg(QBuffer& buffer, const FramePicture& picture)
{
    const QByteArray document = SvgPicture::document(picture);
    return !document.isEmpty() && buffer.write(document) == document.size();
}

// The system's reason for the call that failed last. A write cut short
// leaves the file without an error of its own, so errno tells it.
QString reason(const QSaveFile& file)
{
    if (errno != 0)
        return FileError::text(errno);
    return file.errorString();
}

} // namespace

PictureFile::Format PictureFile::formatOf(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? Svg : Png;
}

QString PictureFile::suffix(Format format)
{
    return format == Svg ? QStringLiteral("svg") : QStringLiteral("png");
}

QString PictureFile::title()
{
    return QStringLiteral("Korvalis: skládání dvou vln");
}

QString PictureFile::software()
{
    return QStringLiteral("Korvalis " KORVALIS_VERSION);
}

QString PictureFile::save(const QString& path, const FramePicture& picture, qreal devicePixelRatio)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = formatOf(path) == Svg ? encodeSvg(buffer, picture) : encodePng(buffer, picture, devicePixelRatio);
    if (!encoded)
        return noMemory;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return reason(file);
    // Flushed before the commit: a commit may put a file in place whose last
    // buffered part the disk refused.
    errno = 0;
    if (file.write(buffer.data()) != buffer.size() || !file.flush())
        return reason(file);
    errno = 0;
    if (!file.commit())
        return reason(file);
    return {};
}
