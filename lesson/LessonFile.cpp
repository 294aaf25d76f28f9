#include "lesson/LessonFile.h"

#include "widgets/FileError.h"
#include "widgets/SavedFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cerrno>

namespace {

enum class Kind { Setup, Png, Svg };

using Result = SetupFormat::Result;

Result failure(const QString& reason) { return {{}, reason}; }

const QString noSetup = QStringLiteral("Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen obrázek, "
                                       "který program uložil příkazem „Uložit obrázek…“.");

Kind kindOf(const QByteArray& start)
{
    if (start.startsWith("\x89PNG\r\n\x1a\n"))
        return Kind::Png;
    const QByteArray text = start.startsWith("\xef\xbb\xbf") ? start.mid(3).trimmed() : start.trimmed();
    if (text.startsWith("<"))
        return Kind::Svg;
    return Kind::Setup;
}

// Only the chunks before the picture's pixels are read: the program writes
// its texts there.
Result fromPng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    if (!reader.canRead())
        return failure(QStringLiteral("Soubor není platný obrázek PNG."));
    const QString text = reader.text(QString::fromLatin1(LessonFile::pictureKey));
    if (text.isEmpty())
        return failure(noSetup);
    return SetupFormat::read(text.toUtf8());
}

Result fromSvg(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("metadata") &&
            xml.attributes().value(QLatin1String("id")) == QLatin1String(LessonFile::pictureKey))
            return SetupFormat::read(xml.readElementText().toUtf8());
    }
    if (xml.hasError())
        return failure(QStringLiteral("Soubor není platný obrázek SVG ani nastavení programu Korvalis."));
    return failure(noSetup);
}

QString tooLarge(Kind kind)
{
    if (kind == Kind::Setup)
        return QStringLiteral("Soubor je větší než 1 MB, nastavení tak velké být nemůže.");
    return QStringLiteral("Soubor je větší než 64 MB, obrázek z programu Korvalis tak velký být nemůže.");
}

QString openFailure(const QFile& file)
{
    const QString system = FileError::lastReason();
    return !system.isEmpty() ? system : file.errorString();
}

} // namespace

SetupFormat::Result LessonFile::read(const QString& path)
{
    // Asked first: where the system's calls leave errno alone (Windows), its
    // reason would not be in Czech.
    const QFileInfo info(path);
    if (!info.exists())
        return failure(FileError::text(ENOENT));
    if (info.isDir())
        return failure(FileError::text(EISDIR));
    QFile file(path);
    FileError::clear();
    if (!file.open(QIODevice::ReadOnly))
        return failure(openFailure(file));
    const Kind kind = kindOf(file.peek(512));
    const qint64 limit = kind == Kind::Setup ? SetupFormat::sizeLimit : pictureLimit;
    if (file.size() > limit)
        return failure(tooLarge(kind));
    // A device that tells no size is read only one byte beyond the limit.
    FileError::clear();
    const QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return failure(tooLarge(kind));
    if (file.error() != QFileDevice::NoError)
        return failure(openFailure(file));
    switch (kind) {
    case Kind::Png: return fromPng(bytes);
    case Kind::Svg: return fromSvg(bytes);
    case Kind::Setup: break;
    }
    return SetupFormat::read(bytes);
}

QString LessonFile::write(const QString& path, const LessonSetup& lesson)
{
    return SavedFile::write(path, SetupFormat::write(lesson));
}
