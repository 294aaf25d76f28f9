// Files that would hold the program for ever or take all its memory: a
// FIFO, a socket, devices, an idle pipe, and pictures crafted to inflate or
// expand without end. Each is read by a child with a memory limit, and the
// test waits for the child only so long: a hang or a crash fails the case,
// the reason it prints is the one the error box would show.
#include "lesson/LessonFile.h"
#include "tests/lesson/PngChunks.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Far below what the faults took (2 GB and more), far above what reading
// a set-up needs.
constexpr int memoryMebibytes = 256;
constexpr int hangMilliseconds = 60'000;

class LessonBoundsTest : public ::testing::Test {
protected:
    // The child's answer: "ok" or the reason; its standard input is a pipe
    // that nobody writes to.
    static std::string childReads(const QString& path)
    {
        QProcess child;
        child.start(QStringLiteral(KORVALIS_READ_SETUP), {QString::number(memoryMebibytes), path});
        if (!child.waitForStarted())
            return "not started";
        if (!child.waitForFinished(hangMilliseconds)) {
            child.kill();
            child.waitForFinished();
            return "still reading after a minute";
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return "ended with " + std::to_string(child.exitCode()) + ": " +
                   child.readAllStandardError().right(300).toStdString();
        return child.readAllStandardOutput().toStdString();
    }

    QString write(const QString& name, const QByteArray& contents) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    QTemporaryDir folder;
};

const std::string notRegular = "; program čte nastavení jen z obyčejných souborů.";

TEST_F(LessonBoundsTest, SpecialFilesAreRefusedUnopened)
{
    const QString fifo = folder.filePath(QStringLiteral("lekce.korvalis"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const QString socketPath = folder.filePath(QStringLiteral("soket.korvalis"));
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening, 1), 0);

    const struct {
        QString path;
        std::string reason;
    } cases[] = {
        {fifo, "Není to obyčejný soubor, ale roura (FIFO)" + notRegular},
        {socketPath, "Není to obyčejný soubor, ale soket" + notRegular},
        {QStringLiteral("/dev/stdin"), "Není to obyčejný soubor, ale roura (FIFO)" + notRegular},
        {QStringLiteral("/dev/zero"), "Není to obyčejný soubor, ale zařízení" + notRegular},
        {QStringLiteral("/dev/urandom"), "Není to obyčejný soubor, ale zařízení" + notRegular},
    };
    for (const auto& c : cases)
        EXPECT_EQ(childReads(c.path), c.reason) << c.path.toStdString();
    close(listening);
}

// An SVG of elements within elements, deeper than any picture.
QByteArray deepSvg(int depth)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    for (int i = 0; i < depth; ++i)
        svg += "<g>";
    return svg + "</svg>";
}

// Entities of entities, each ten of the one before: a few hundred bytes
// that expand to gigabytes.
QByteArray entityBomb()
{
    QByteArray dtd = "<!DOCTYPE svg [<!ENTITY e0 'vlna vlna vlna vlna'>";
    for (int i = 1; i < 9; ++i) {
        dtd += "<!ENTITY e" + QByteArray::number(i) + " '";
        for (int j = 0; j < 10; ++j)
            dtd += "&e" + QByteArray::number(i - 1) + ';';
        dtd += "'>";
    }
    return dtd + "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata id=\"korvalis-setup\">&e8;</metadata></svg>";
}

// One entity of a few kilobytes used many times, outside the set-up.
QByteArray manyUses()
{
    QByteArray svg = "<!DOCTYPE svg [<!ENTITY a '" + QByteArray(4000, 'x') + "'>]>\n<svg><desc>";
    for (int i = 0; i < 200'000; ++i)
        svg += "&a;";
    return svg + "</desc><metadata id=\"korvalis-setup\">{}</metadata></svg>";
}

TEST_F(LessonBoundsTest, CraftedPicturesAreRefusedInBoundedMemory)
{
    using namespace png;
    const QByteArray key = LessonFile::pictureKey;
    // 7 MiB of spaces in each text chunk, 7 KiB of it compressed: below
    // libpng's limit of a chunk, and a hundred of them.
    const QByteArray spaces = deflated(QByteArray(7 * 1024 * 1024, ' '));
    QByteArray foreignBombs;
    for (int i = 0; i < 100; ++i)
        foreignBombs += chunk("zTXt", "Comment" + QByteArray(2, '\0') + spaces);
    const QByteArray setup = SetupFormat::write(LessonSetup{});
    const std::string tooLarge = "Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.";

    const struct {
        const char* name;
        QByteArray file;
        std::string reason;
    } cases[] = {
        {"a chunk declaring 2^31 - 1 bytes",
         signature + ihdr() + bigEndian(0x7fffffff) + "tEXt" + key + '\0' + QByteArray(17, '{'),
         "Soubor není platný obrázek PNG (je poškozený nebo useknutý)."},
        {"text chunks that inflate to 700 MiB, then the set-up",
         signature + ihdr() + foreignBombs + text(key, setup) + pixels() + iend(), "ok"},
        {"the set-up's own chunk inflating to 7 MiB",
         signature + ihdr() + foreignBombs + chunk("zTXt", key + QByteArray(2, '\0') + spaces) + pixels() + iend(),
         tooLarge},
        {"an SVG nested 100000 deep", deepSvg(100'000),
         "Prvky obrázku SVG jsou vnořeny hlouběji než do 64 úrovní; obrázek z programu Korvalis takový není."},
        {"an SVG whose entities expand to gigabytes", entityBomb(),
         "Entity XML obrázku SVG by se rozvinuly do textu delšího než 1 MB; program obrázek nečte."},
        {"an SVG using an entity 200000 times", manyUses(),
         "Entity XML obrázku SVG by se rozvinuly do textu delšího než 1 MB; program obrázek nečte."},
        {"an SVG with a text of 20 MB",
         "<svg><desc>" + QByteArray(20 * 1024 * 1024, 'x') + "</desc><metadata id=\"korvalis-setup\">{}</metadata></svg>",
         "Obrázek SVG obsahuje text nebo prvek delší než 16 MB; obrázek z programu Korvalis takový není."},
        {"an SVG with a set-up of 2 MB",
         "<svg><metadata id=\"korvalis-setup\">" + QByteArray(2 * 1024 * 1024, ' ') + "</metadata></svg>", tooLarge},
    };
    EXPECT_EQ(cases[0].file.size(), 73) << "the size of the picture that was found";
    for (const auto& c : cases) {
        const QString path = write(QString::fromLatin1(c.name).left(20) + (c.file.startsWith('<') ? ".svg" : ".png"),
                                   c.file);
        EXPECT_EQ(childReads(path), c.reason) << c.name;
    }
}

} // namespace
