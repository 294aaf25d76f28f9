// Set-up files and pictures on the disk: the set-up is found wherever a
// picture carries it, and every way a file fails gets a reason that says
// what is really wrong, as one sentence.
#include "lesson/LessonFile.h"
#include "tests/lesson/PngChunks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A set-up with a tool on, so that its text is not the default's.
LessonSetup probeLesson()
{
    LessonSetup lesson;
    lesson.setup.wave1 = {35, 240, 12, 3};
    lesson.probeColumn = 321;
    return lesson;
}
QByteArray probeText() { return SetupFormat::write(probeLesson()); }
QByteArray startText() { return SetupFormat::write(LessonSetup{}); }
// Alters the default set-up's text. QByteArray::replace changes every occurrence, so a spelling
// that stands in both waves changes in both; the cases below expect the reason to name wave1.
QByteArray replaced(const char* before, const char* after)
{
    QByteArray text = startText();
    // If the spelling no longer occurs, the case would go on with an unaltered, valid file, so
    // that is reported here.
    EXPECT_TRUE(text.contains(before)) << before;
    return text.replace(before, after);
}

class LessonFileTest : public ::testing::Test {
protected:
    // The QFile closes as the function returns, so the contents are written out before a caller
    // reads the path. WriteOnly empties an older file of the same name, which lets the cases of a
    // test share one name.
    QString write(const QString& name, const QByteArray& contents) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }
    QTemporaryDir folder;
};

// The reason for a PNG whose chunks can be followed up to IEND, with none of them under exactly
// the key.
const QString noSetup = QStringLiteral("Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen obrázek, "
                                       "který program uložil příkazem „Uložit obrázek…“.");
// The reason for a fault in the PNG itself: a CRC, a length, the order of the chunks, or packed
// data that cannot be unpacked.
const QString damagedPng = QStringLiteral("Soubor není platný obrázek PNG (je poškozený nebo useknutý).");

// The set-up's chunk of every kind, before the pixels or after them (as an
// image editor that saves the picture again puts it), behind another
// program's texts.
TEST_F(LessonFileTest, APngCarriesItsSetupWhereverTheChunkStands)
{
    using namespace png;
    const QByteArray key = LessonFile::pictureKey;
    const QByteArray setup = probeText();
    // In the last case a tEXt holding {} and a zTXt with another text come first, so a reader that
    // took the first text it met, without comparing the whole key, would fail.
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"tEXt before the pixels", signature + ihdr() + text(key, setup) + pixels() + iend()},
        {"tEXt after the pixels", signature + ihdr() + pixels() + text(key, setup) + iend()},
        {"zTXt after the pixels", signature + ihdr() + pixels() + ztext(key, setup) + iend()},
        {"iTXt after the pixels", signature + ihdr() + pixels() + itext(key, setup) + iend()},
        {"behind other texts",
         signature + ihdr() + text("Comment", "{}") + ztext("korvalis", "x") + pixels() + itext(key, setup) + iend()},
    };
    for (const auto& c : cases) {
        const SetupFormat::Result result = LessonFile::read(write(QStringLiteral("a.png"), c.file));
        EXPECT_TRUE(result.ok()) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(result.setup, probeLesson()) << c.name;
    }
}

TEST_F(LessonFileTest, ADamagedOrLyingPngIsRefused)
{
    using namespace png;
    const QByteArray key = LessonFile::pictureKey;
    QByteArray badCrc = text(key, probeText());
    // A PNG chunk ends with its four CRC bytes, so changing the last byte spoils the CRC and
    // leaves the text as it was.
    badCrc[badCrc.size() - 1] = static_cast<char>(badCrc.back() ^ 1);
    QByteArray flipped = text(key, probeText());
    // Four bytes of length and four of type come first, so index 30 is byte 22 of the chunk's
    // data. The CRC still belongs to the unchanged text and no longer fits.
    flipped[30] = static_cast<char>(flipped[30] ^ 4); // in the set-up's text
    // The long chunk announces 2147483647 bytes and 28 follow. Chopping 5 bytes takes the last
    // chunk's four CRC bytes and one byte of its text. A set-up behind IEND does not count, as the
    // picture ends there. The text over the limit is one space too long and is packed as zTXt, so
    // its chunk is small and the limit has to hold for the unpacked text.
    const struct {
        const char* name;
        QByteArray file;
        QString reason;
    } cases[] = {
        {"its CRC wrong", signature + ihdr() + badCrc + pixels() + iend(), damagedPng},
        {"a byte of its text changed", signature + ihdr() + flipped + pixels() + iend(), damagedPng},
        {"a chunk longer than the file", signature + ihdr() + bigEndian(0x7fffffff) + "tEXt" + QByteArray(28, 'x'),
         damagedPng},
        {"cut short", (signature + ihdr() + pixels() + text(key, probeText())).chopped(5), damagedPng},
        {"no IHDR first", signature + pixels() + text(key, probeText()) + iend(), damagedPng},
        {"a zTXt that is not zlib", signature + ihdr() + chunk("zTXt", key + '\0' + '\0' + "nesmysl") + iend(),
         damagedPng},
        {"no set-up up to IEND", signature + ihdr() + pixels() + iend() + text(key, probeText()), noSetup},
        {"the key only as a prefix", signature + ihdr() + text(key + "-old", probeText()) + iend(), noSetup},
        {"a set-up over 1 MB", signature + ihdr() + ztext(key, QByteArray(SetupFormat::sizeLimit + 1, ' ')) + iend(),
         QStringLiteral("Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonFile::read(write(QStringLiteral("a.png"), c.file)).error.toStdString(), c.reason.toStdString()) << c.name;
}

// Both arguments go in as they are: the caller escapes the metadata and ends the doctype with its
// own line break.
QByteArray svgWith(const QByteArray& doctype, const QByteArray& metadata)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n"
           "<metadata id=\"korvalis-setup\">" +
           metadata + "</metadata>\n<rect width=\"10\" height=\"10\"/>\n</svg>\n";
}

// A set-up written with entities, as an editor of XML may save it, is read;
// what the program does not read is named as such.
TEST_F(LessonFileTest, AnSvgSetupWithEntitiesIsReadOrRefusedTruly)
{
    // The quotes of the JSON come back only if the reader expands the entity q, which the file's
    // own DOCTYPE declares.
    const QByteArray quote = QByteArray(probeText()).replace('"', "&q;");
    const SetupFormat::Result entities =
        LessonFile::read(write(QStringLiteral("a.svg"), svgWith("<!DOCTYPE svg [<!ENTITY q '\"'>]>\n", quote)));
    EXPECT_TRUE(entities.ok()) << entities.error.toStdString();
    EXPECT_EQ(entities.setup, probeLesson());
    // XML knows &quot; without a declaration, so this file needs no DOCTYPE.
    const SetupFormat::Result escaped =
        LessonFile::read(write(QStringLiteral("b.svg"), svgWith({}, QByteArray(probeText()).replace('"', "&quot;"))));
    EXPECT_EQ(escaped.setup, probeLesson()) << escaped.error.toStdString();

    const struct {
        const char* name;
        QByteArray file;
        QString reason;
    } cases[] = {
        {"an entity of another file", svgWith("<!DOCTYPE svg [<!ENTITY s SYSTEM 'lekce.korvalis'>]>\n", "&s;"),
         QStringLiteral("Obrázek SVG odkazuje na entitu „s“ z jiného souboru; takové entity program nečte.")},
        {"an entity not declared", svgWith({}, "&s;"),
         QStringLiteral("Soubor není platný obrázek SVG ani nastavení programu Korvalis (chyba na řádku 3, ve "
                        "sloupci 33).")},
        {"an element in the set-up", svgWith({}, "<desc>{}</desc>"),
         QStringLiteral("Prvek s nastavením v obrázku SVG obsahuje další prvky; nastavení v něm smí být jen text.")},
        {"an empty set-up", svgWith({}, {}), QStringLiteral("Soubor je prázdný.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonFile::read(write(QStringLiteral("c.svg"), c.file)).error.toStdString(), c.reason.toStdString()) << c.name;
}

// Each reason names the fault a person would name, echoes the file's own
// spelling, and is a sentence.
TEST_F(LessonFileTest, EveryReasonSaysWhatIsReallyWrong)
{
    QByteArray twoLines = "{\"format\": \"korvalis-setup\",\n  \"žluť\": [1 2]}";
#ifdef Q_OS_WIN
    HANDLE pipe = INVALID_HANDLE_VALUE;
#endif
    const struct {
        const char* name;
        // A function and not a finished path, because several cases write the same a.korvalis or
        // bom.korvalis: were the files made with the table, the last one would overwrite the
        // others before the first was read.
        std::function<QString()> file;
        QString reason;
    } cases[] = {
        {"a JPEG", [&] { return write(QStringLiteral("fotka.jpg"), "\xff\xd8\xff\xe0\x00\x10JFIF"); },
         QStringLiteral("Soubor je obrázek JPEG a ten nastavení programu Korvalis nenese; nastavení nese jen obrázek "
                        "PNG nebo SVG, který program uložil příkazem „Uložit obrázek…“.")},
        {"only a BOM", [&] { return write(QStringLiteral("bom.korvalis"), "\xef\xbb\xbf"); },
         QStringLiteral("Soubor je prázdný.")},
        {"a BOM and a line end", [&] { return write(QStringLiteral("bom.korvalis"), "\xef\xbb\xbf\r\n"); },
         QStringLiteral("Soubor je prázdný.")},
        {"a trailing comma",
         [&] { return write(QStringLiteral("čárka.korvalis"), QByteArray(startText()).replace("\n}", ",\n}")); },
         QStringLiteral("Soubor není úplný nebo není ve formátu JSON: za poslední hodnotou je čárka navíc (řádek 10, "
                        "sloupec 40, znak 364).")},
        {"a comment",
         [&] {
             // The first slash is the 18th character from the start of "running", so the expected
             // column 22 fits a line indented by four. The position depends on how
             // SetupFormat::write lays out the default set-up.
             return write(QStringLiteral("poznámka.korvalis"),
                          replaced("\"running\": true,", "\"running\": true, // běží"));
         },
         QStringLiteral("Soubor není úplný nebo není ve formátu JSON: JSON nedovoluje poznámky za // ani mezi /* a */ "
                        "(řádek 9, sloupec 22, znak 325).")},
        {"a syntax error after Czech letters", [&] { return write(QStringLiteral("chyba.korvalis"), twoLines); },
         QStringLiteral("Soubor není úplný nebo není ve formátu JSON: mezi hodnotami chybí čárka (řádek 2, sloupec "
                        "14, znak 43).")},
        {"1e300",
         [&] { return write(QStringLiteral("a.korvalis"), replaced("\"amplitude\": 60", "\"amplitude\": 1e300")); },
         QStringLiteral("Údaj „wave1.amplitude“ má hodnotu 1e300, smí být jen od 0 do 100.")},
        {"twenty nines",
         [&] {
             // Twenty nines are beyond a 64-bit integer, and a double rounds them to 1e20, so the
             // digits in the reason have to come from the file's text.
             return write(QStringLiteral("a.korvalis"),
                          replaced("\"wavelength\": 100", "\"wavelength\": 99999999999999999999"));
         },
         QStringLiteral("Údaj „wave1.wavelength“ má hodnotu 99999999999999999999, smí být jen od 1 do 1500.")},
        {"a version beyond",
         [&] { return write(QStringLiteral("a.korvalis"), replaced("\"version\": 1", "\"version\": 3e0")); },
         QStringLiteral("Soubor je ve verzi 3e0 formátu nastavení, tento program zná jen verze 1 až 2; otevřete "
                        "jej novější verzí programu Korvalis.")},
        {"a version before", [&] { return write(QStringLiteral("a.korvalis"), replaced("\"version\": 1", "\"version\": 0")); },
         QStringLiteral("Soubor je ve verzi 0 formátu nastavení, tento program zná jen verze 1 až 2.")},
        {"a file that is not there", [&] { return folder.filePath(QStringLiteral("není.korvalis")); },
         QStringLiteral("Soubor nebo složka neexistuje.")},
        {"a folder", [&] { return folder.path(); }, QStringLiteral("Je to složka.")},
#ifdef Q_OS_UNIX
        {"a loop of symbolic links",
         [&] {
             // QFile::link takes the target first: a points to b, which need not exist yet, and
             // then b points back to a.
             QFile::link(folder.filePath(QStringLiteral("b")), folder.filePath(QStringLiteral("a")));
             QFile::link(folder.filePath(QStringLiteral("a")), folder.filePath(QStringLiteral("b")));
             return folder.filePath(QStringLiteral("a"));
         },
         QStringLiteral("Symbolické odkazy v cestě k souboru vedou v kruhu nebo jsou příliš dlouhým řetězem.")},
        {"a name with a byte that is not UTF-8",
         [&] {
             // The name is put together as bytes and the file made with fopen, because a QString
             // cannot carry the lone byte 0xff to QFile. The contents are a valid set-up, so the
             // name is the only fault.
             const QByteArray name = QFile::encodeName(folder.path()) + "/lekce\xff.korvalis";
             FILE* made = std::fopen(name.constData(), "w");
             std::fputs(startText().constData(), made);
             std::fclose(made);
             return QFile::decodeName(name); // as the program gets it: U+FFFD for the byte
         },
         QStringLiteral("Název souboru obsahuje bajt, který není znakem v kódování UTF-8, a pod názvem, jak jej "
                        "program dostal, soubor nenajde; přejmenujte jej.")},
#endif
#ifdef Q_OS_WIN
        {"a named pipe",
         [&] {
             // The pipe lasts as long as its handle is open, so the handle is kept outside the
             // table and closed after the loop. The test writes nothing into the pipe.
             pipe = CreateNamedPipeW(L"\\\\.\\pipe\\korvalis-lekce", PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0,
                                     nullptr);
             return QStringLiteral("\\\\.\\pipe\\korvalis-lekce");
         },
         QStringLiteral("Není to obyčejný soubor; program čte nastavení jen z obyčejných souborů.")},
#endif
    };
    for (const auto& c : cases) {
        const QString path = c.file();
        EXPECT_EQ(LessonFile::read(path).error.toStdString(), c.reason.toStdString()) << c.name;
    }
#ifdef Q_OS_WIN
    CloseHandle(pipe);
#endif
}

} // namespace
