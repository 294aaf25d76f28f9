/*
 * Makes the test files in a temporary folder and remembers what opening each must give: known_
 * maps a path to its set-up, refused_ lists the paths to turn down. make() has to run first, since
 * toOpen() draws from the lists it fills; makeDamagedPictures() adds to them once there is a
 * picture to damage. The names are drawn from the caller's generator, so the order and number of
 * draws decide whether a seeded run repeats.
 */
#include "SoakFiles.h"

#include "lesson/SetupFormat.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Names with the letters of the program's language, typed into the dialogs.
const QString missingFolder = QStringLiteral("zmizelá složka");

// The result lies in 0 to bound - 1, so bound must be at least 1.
int below(std::mt19937_64& random, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    // The length is given because the bytes have no terminator and may contain zeros.
    return {bytes, 4};
}

} // namespace

SoakFiles::SoakFiles()
    : folder_(QDir::tempPath() + QStringLiteral("/korvalis-soak-XXXXXX"))
{
}

bool SoakFiles::writeFile(const QString& name, const QByteArray& contents, QString& failure)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        failure = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool SoakFiles::make(QString& failure)
{
    // The constructor already tried to create the folder; a failure there shows only here.
    if (!folder_.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + folder_.errorString();
        return false;
    }
    LessonSetup moved;
    moved.setup.wave1.speed = 4;
    moved.setup.wave2.amplitude = 35;
    moved.setup.direction = 1;
    moved.shift1 = 123;
    moved.shift2 = -77;
    moved.envelope = true;
    moved.probeColumn = 400;
    const struct {
        const char* name;
        LessonSetup setup;
    } good[] = {{"začátek.korvalis", LessonSetup{}}, {"pokus.korvalis", moved}};
    for (const auto& [name, setup] : good) {
        if (!writeFile(QString::fromUtf8(name), SetupFormat::write(setup), failure))
            return false;
        setKnown(path(QString::fromUtf8(name)), {setup, true});
    }
    QByteArray later = SetupFormat::write(LessonSetup{});
    // Relies on the exact spelling that write() gives the version. If that changed, nothing would
    // be replaced and a good file would land among those to refuse.
    later.replace("\"version\": 1", "\"version\": 99");
    const struct {
        const char* name;
        QByteArray contents;
    } bad[] = {
        {"dopis.korvalis", "Milí rodiče,\nzítra bude fyzika.\n"},
        {"useknutý.korvalis", SetupFormat::write(LessonSetup{}).left(80)},
        {"čárka.korvalis", "{\"format\": \"korvalis-setup\", \"version\": 1,}"},
        {"pozdější.korvalis", later},
        {"prázdný.korvalis", ""},
        {"bom.korvalis", "\xEF\xBB\xBF"},
        {"velký.korvalis", QByteArray(2 * 1024 * 1024, ' ')},
        {"fotka.jpg", QByteArray::fromHex("ffd8ffe000104a46494600010101004800480000ffd9")},
    };
    for (const auto& [name, contents] : bad) {
        if (!writeFile(QString::fromUtf8(name), contents, failure))
            return false;
        refused_ << path(QString::fromUtf8(name));
    }
    const QByteArray fifo = QFile::encodeName(path(QStringLiteral("roura.korvalis")));
    const QByteArray loop1 = QFile::encodeName(path(QStringLiteral("smyčka.korvalis")));
    const QByteArray loop2 = QFile::encodeName(path(QStringLiteral("smyčka2.korvalis")));
    // Each link points at the other, so following them never ends; a link may be made before its
    // target exists. The chain stops at the first failure, which leaves errno as that call set it.
    if (::mkfifo(fifo.constData(), 0600) != 0 || ::symlink(loop2.constData(), loop1.constData()) != 0
        || ::symlink(loop1.constData(), loop2.constData()) != 0) {
        failure = QStringLiteral("special files: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Opening a FIFO for reading can block for want of a writer, and /dev/zero never ends, so
    // neither can simply be read through. The last path is deliberately never created.
    refused_ << QFile::decodeName(fifo) << QFile::decodeName(loop1) << QStringLiteral("/dev/zero")
             << path(QStringLiteral("není.korvalis"));
    return true;
}

// The set-up's text chunk of a PNG the program saved, a byte of its text
// changed (its check sum no longer fits) and the file cut inside it; and a
// PNG whose first chunk after the header declares 2^31 - 1 bytes.
bool SoakFiles::makeDamagedPictures(const QString& picture, QString& failure)
{
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = picture + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QByteArray png = file.readAll();
    const qsizetype key = png.indexOf(SetupFormat::name);
    // The signature has 8 bytes and the header chunk 25: length 4, type 4, data 13 and check sum
    // 4.
    constexpr qsizetype signatureAndHeader = 8 + 25;
    // The name must leave room for its chunk's length and type, 8 bytes, after the header, so key
    // is at least 41. A name not found gives -1 and fails here too. The second test keeps the
    // offsets used below inside the file.
    if (key < signatureAndHeader + 8 || key + 40 >= png.size()) {
        failure = picture + QStringLiteral(": no set-up chunk");
        return false;
    }
    QByteArray damaged = png;
    // Flipping one bit is sure to change the byte and leaves the length as it was.
    damaged[key + 30] = static_cast<char>(damaged[key + 30] ^ 0x20);
    QByteArray bomb = png.left(signatureAndHeader);
    // Only the name, a zero byte and 7 bytes of text follow the huge declared length, so a reader
    // must not reserve memory by that length alone. The '\0' is a single character, which is
    // appended; as a string it would add nothing.
    bomb += bigEndian(0x7fffffff) + QByteArray("tEXt") + QByteArray(SetupFormat::name) + '\0' + QByteArray("{\"a\":1}");
    const struct {
        const char* name;
        QByteArray contents;
    } bad[] = {{"poškozený.png", damaged}, {"useknutý.png", png.left(key + 20)}, {"bomba.png", bomb}};
    for (const auto& [name, contents] : bad) {
        if (!writeFile(QString::fromUtf8(name), contents, failure))
            return false;
        refused_ << path(QString::fromUtf8(name));
    }
    return true;
}

std::optional<SoakFiles::Known> SoakFiles::known(const QString& path) const
{
    const auto found = known_.find(path);
    if (found == known_.end())
        return std::nullopt;
    return found->second;
}

// Compares text only, so the path must be spelled as path() builds it. The slash keeps out a
// folder whose name merely begins the same way.
bool SoakFiles::failsToSave(const QString& path) const
{
    return path.startsWith(folder_.filePath(missingFolder) + QLatin1Char('/'));
}

QString SoakFiles::toOpen(std::mt19937_64& random) const
{
    // Of ten values, 0 to 4 pick a known file, 5 to 8 one to refuse and 9 the missing one. With no
    // known files, 0 to 4 fall through to the refused ones.
    const int choice = below(random, 10);
    if (choice < 5 && !known_.empty()) {
        auto at = known_.begin();
        std::advance(at, below(random, static_cast<int>(known_.size())));
        return at->first;
    }
    if (choice < 9)
        return refused_.at(below(random, static_cast<int>(refused_.size())));
    return path(QStringLiteral("není.korvalis"));
}

QString SoakFiles::saveName(std::mt19937_64& random, const QString& pattern, int count) const
{
    // With a count of 4 the numbers run from 1 to 4, so names soon come up again. One name in
    // eight is then put into the missing folder.
    const QString name = pattern.arg(1 + below(random, count));
    if (below(random, 8) == 0)
        return path(missingFolder + QLatin1Char('/') + name);
    return path(name);
}

QString SoakFiles::setupName(std::mt19937_64& random) const
{
    return saveName(random, QStringLiteral("lekce-%1.korvalis"), 4);
}

QString SoakFiles::pictureName(std::mt19937_64& random) const
{
    // One picture in three is an SVG.
    return saveName(random, below(random, 3) == 0 ? QStringLiteral("obraz-%1.svg") : QStringLiteral("obraz-%1.png"), 3);
}

QString SoakFiles::soundName(std::mt19937_64& random) const
{
    return saveName(random, QStringLiteral("zvuk-%1.wav"), 2);
}

QString SoakFiles::animationName(std::mt19937_64& random) const
{
    return saveName(random, QStringLiteral("pohyb-%1.gif"), 2);
}

QString SoakFiles::otherName(std::mt19937_64& random, const QString& suffix) const
{
    // The suffix comes without its dot; an empty one gives a name such as "jiný-1.dat".
    return saveName(random, QStringLiteral("jiný-%1.") + (suffix.isEmpty() ? QStringLiteral("dat") : suffix), 2);
}
