/*
 * Turns a file on the disk into a lesson, or into a sentence saying why it holds none, and writes
 * a set-up back. Reading looks at the first bytes, picks a size limit by the kind they show, reads
 * the bytes within it and hands them to a picture's text finder or to LessonFormat. read() takes
 * the same path and keeps the first step. Failures travel as text in the result, so an empty text
 * means success.
 */
#include "lesson/LessonFile.h"

#include "lesson/PngText.h"
#include "lesson/RegularFile.h"
#include "lesson/SvgText.h"
#include "widgets/FileError.h"
#include "widgets/SavedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <string_view>

using namespace std::string_view_literals;

namespace {

enum class Kind { Setup, Png, Svg, OtherPicture };

using Result = SetupFormat::Result;

Result failure(const QString& reason) { return {{}, reason}; }

// Every reason is a sentence; the system's come without a full stop.
QString sentence(const QString& reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}

QString noSetup()
{
    return QCoreApplication::translate("LessonFile", "Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen "
                                       "obrázek, který program uložil příkazem „Uložit obrázek…“.");
}

// The view carries its length because the TIFF starts hold a zero byte, at which a plain C string
// would end.
struct Signature {
    std::string_view start;
    const char* name;
};
// Pictures of other formats, which carry no set-up.
constexpr std::array<Signature, 5> otherPictures{{{"\xff\xd8\xff"sv, "JPEG"},
                                                  {"GIF87a"sv, "GIF"},
                                                  {"GIF89a"sv, "GIF"},
                                                  {"II*\0"sv, "TIFF"},
                                                  {"MM\0*"sv, "TIFF"}}};

struct Start {
    Kind kind;
    const char* pictureName = nullptr; // of another picture's format
};

Start kindOf(const QByteArray& start)
{
    if (start.startsWith("\x89PNG\r\n\x1a\n"))
        return {Kind::Png};
    for (const Signature& picture : otherPictures)
        if (start.startsWith(QByteArrayView(picture.start.data(), picture.start.size())))
            return {Kind::OtherPicture, picture.name};
    if (start.startsWith("RIFF") && start.mid(8, 4) == "WEBP")
        return {Kind::OtherPicture, "WebP"};
    // White space and a byte order mark may stand before the "<". What fits no test, an empty file
    // included, counts as Setup, so that the parser names its fault.
    const QByteArray text = start.startsWith("\xef\xbb\xbf") ? start.mid(3).trimmed() : start.trimmed();
    if (text.startsWith("<"))
        return {Kind::Svg};
    return {Kind::Setup};
}

Result fromPicture(const PictureText& found)
{
    switch (found.status) {
    case PictureText::Status::Found: return SetupFormat::read(found.text);
    case PictureText::Status::Missing: return failure(noSetup());
    case PictureText::Status::Refused: break;
    }
    return failure(found.reason);
}

QString tooLarge(Kind kind)
{
    // The sizes are spelled out in the sentences, so a change of either limit has to be repeated
    // here.
    if (kind == Kind::Setup)
        return QCoreApplication::translate("LessonFile", "Soubor je větší než 1 MB, nastavení tak velké být nemůže.");
    return QCoreApplication::translate("LessonFile", "Soubor je větší než 64 MB, obrázek z programu Korvalis tak velký být nemůže.");
}

} // namespace

namespace {

LessonFormat::Result oneStep(const SetupFormat::Result& setup)
{
    if (!setup.ok())
        return {{}, setup.error};
    return {Lesson{{LessonStep{{}, {}, setup.setup}}}, {}};
}

} // namespace

SetupFormat::Result LessonFile::read(const QString& path)
{
    const LessonFormat::Result lesson = readLesson(path);
    if (!lesson.ok())
        return failure(lesson.error);
    // A lesson that is ok has at least one step: oneStep() makes one and LessonFormat refuses an
    // empty list. front() relies on that.
    return {lesson.lesson.steps.front().setup, {}};
}

LessonFormat::Result LessonFile::readLesson(const QString& path)
{
    QFile file;
    if (const QString refused = RegularFile::open(file, path); !refused.isEmpty())
        return oneStep(failure(sentence(refused)));
    // Peeking leaves the position at the start, so the read below still gets these bytes.
    const Start start = kindOf(file.peek(512));
    if (start.kind == Kind::OtherPicture)
        return oneStep(failure(QCoreApplication::translate("LessonFile", "Soubor je obrázek %1 a ten nastavení programu Korvalis nenese; nastavení "
                                      "nese jen obrázek PNG nebo SVG, který program uložil příkazem „Uložit "
                                      "obrázek…“.")
                           .arg(QLatin1String(start.pictureName))));
    const qint64 limit = start.kind == Kind::Setup ? SetupFormat::sizeLimit : pictureLimit;
    const qint64 size = file.size();
    if (size > limit)
        return oneStep(failure(tooLarge(start.kind)));
    // What the file holds and a byte more, which only a file that grows
    // while it is read has; such a file is read one byte beyond the limit
    // at most.
    FileError::clear();
    // With a size of 1000 this asks for 1001 bytes: 1000 back means that the file did not grow. If
    // 1001 come, the next read may add limit + 1 - 1001, so the total stops at limit + 1, enough
    // to see that the limit is passed.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size)
        bytes += file.read(limit + 1 - bytes.size());
    if (bytes.size() > limit)
        return oneStep(failure(tooLarge(start.kind)));
    if (file.error() != QFileDevice::NoError) {
        const QString system = FileError::lastReason();
        return oneStep(failure(sentence(!system.isEmpty() ? system : file.errorString())));
    }
    switch (start.kind) {
    case Kind::Png: return oneStep(fromPicture(PngText::find(bytes, pictureKey, SetupFormat::sizeLimit)));
    case Kind::Svg:
        return oneStep(fromPicture(SvgText::find(bytes, QString::fromLatin1(pictureKey), SetupFormat::sizeLimit)));
    case Kind::Setup:
    case Kind::OtherPicture: break;
    }
    return LessonFormat::read(bytes);
}

QString LessonFile::write(const QString& path, const LessonSetup& lesson)
{
    const QString failure = SavedFile::write(path, SetupFormat::write(lesson));
    // An empty string has to pass unchanged: sentence() would make it ".", which the caller would
    // take for a failure.
    return failure.isEmpty() ? failure : sentence(failure);
}
