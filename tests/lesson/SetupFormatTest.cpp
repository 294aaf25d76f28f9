// The set-up file's text: written and read back exactly, and every way a
// text can fail to be a set-up answered with its own Czech sentence.
#include "lesson/LessonFile.h"
#include "lesson/SetupFormat.h"
#include "tests/lesson/LessonDifferences.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <variant>
#include <string>
#include <vector>

namespace {

// Both ends of the range can be drawn, so the extreme values a bar allows are tested too. The
// distribution needs minimum <= maximum.
std::int32_t draw(std::mt19937& random, wave::ControlRange range)
{
    return std::uniform_int_distribution<std::int32_t>(range.minimum, range.maximum)(random);
}

// The braces fix the order of the draws, left to right, so one seed gives the same wave again on
// the same standard library.
wave::WaveSettings randomWave(std::mt19937& random)
{
    return {draw(random, wave::amplitudeRange), draw(random, wave::wavelengthRange), draw(random, wave::phaseRange),
            draw(random, wave::speedRange)};
}

// Any set-up a user can make, the offsets anywhere in their 32 bits.
LessonSetup randomLesson(std::mt19937& random)
{
    // The generator is captured by reference: each toss advances the same sequence as the draws,
    // where a copy would repeat its numbers.
    const auto coin = [&random] { return std::bernoulli_distribution(0.5)(random); };
    LessonSetup lesson;
    // Filled in member order: the two waves, direction, baselines, the three flags of what is
    // shown, and running last. A member inserted in the middle shifts the values after it.
    lesson.setup = {randomWave(random),
                    randomWave(random),
                    draw(random, wave::directionRange),
                    draw(random, wave::baselinesRange),
                    {coin(), coin(), coin()},
                    coin()};
    // The full 32-bit span needs no widening here, since the distribution copes with a range as
    // wide as its own type.
    constexpr wave::ControlRange anyOffset{std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()};
    lesson.shift1 = draw(random, anyOffset);
    // Half of the set-ups get exactly -2147483648, which a plain draw out of 2^32 values would
    // practically never hit. It is the one value whose magnitude does not fit in 32 signed bits.
    lesson.shift2 = coin() ? draw(random, anyOffset) : anyOffset.minimum;
    // The range {0, 2} includes both ends, so it picks among three palettes. A palette added to
    // the list stays undrawn until the 2 grows.
    lesson.palette = TracePalette::kinds[static_cast<std::size_t>(draw(random, {0, 2}))];
    lesson.envelope = coin();
    // Without the toss the column stays unset, so that texts with the probe's key and texts
    // without it both occur.
    if (coin())
        lesson.probeColumn = draw(random, probeRange);
    return lesson;
}

// Turns the bytes into a std::string, which gtest prints as readable text when a comparison fails.
std::string shown(const QByteArray& bytes) { return bytes.toStdString(); }

TEST(SetupFormat, RandomSetupsComeBackEqualThroughAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lekce.korvalis"));
    // The fixed seed repeats the same 300 set-ups on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(19);
    for (int round = 0; round < 300; ++round) {
        const LessonSetup lesson = randomLesson(random);
        // write returns the error's text, and an empty one means success. The same path is used in
        // each round, so a shorter text must fully replace the longer one before it.
        ASSERT_EQ(LessonFile::write(path, lesson), QString());
        const SetupFormat::Result read = LessonFile::read(path);
        ASSERT_TRUE(read.ok()) << read.error.toStdString() << "\n" << shown(SetupFormat::write(lesson));
        // Equality covers the whole set-up. The text is written once more only for the failure
        // message.
        ASSERT_EQ(read.setup, lesson) << shown(SetupFormat::write(lesson));
    }
}

TEST(SetupFormat, TheTextNamesItsFormatAndHoldsTheBarsIntegers)
{
    LessonSetup lesson;
    lesson.setup.wave1 = {35, 1500, 8, 60};
    lesson.shift1 = -7;
    lesson.probeColumn = 992;
    // Qt's own parser reads the text here, not SetupFormat::read, so a mistake shared by the
    // writer and the reader would still show.
    const QJsonObject object = QJsonDocument::fromJson(SetupFormat::write(lesson)).object();
    EXPECT_EQ(object.value(QStringLiteral("format")).toString(), QStringLiteral("korvalis-setup"));
    // toInt gives 0 for a key that is absent or not a number. The numbers expected in this test
    // are all other than 0, so a lost key cannot pass.
    EXPECT_EQ(object.value(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(object.value(QStringLiteral("wave1")).toObject().value(QStringLiteral("wavelength")).toInt(), 1500);
    EXPECT_EQ(object.value(QStringLiteral("offsets")).toObject().value(QStringLiteral("wave1")).toInt(), -7);
    EXPECT_EQ(object.value(QStringLiteral("probe")).toInt(), 992);
    EXPECT_FALSE(object.contains(QStringLiteral("palette"))) << "a tool that is off is left out";
    EXPECT_FALSE(object.contains(QStringLiteral("envelope")));
    EXPECT_FALSE(SetupFormat::write(lesson).contains('.')) << "no floating point";
}

// A valid set-up's text with one part replaced.
QByteArray startText() { return SetupFormat::write(LessonSetup{}); }
// Replaces every occurrence, not just the first: "amplitude": 60 stands in both waves, so both
// become 101 and the error expected is the one for wave1, the first in the text. A pattern that no
// longer occurs would leave the text valid, hence the check that it is there. The pattern "\n}"
// matches only the end of the document, because the inner groups close on their own line, and so
// serves to append a last key.
QByteArray replaced(const char* before, const QByteArray& after)
{
    QByteArray text = startText();
    EXPECT_TRUE(text.contains(before)) << before;
    return text.replace(before, after);
}

// The reason is matched as a substring, so a case may give a whole sentence or just the part that
// tells it from the others.
struct BadText {
    const char* name;
    QByteArray text;
    const char* reason; // a part of the sentence the user reads
};

TEST(SetupFormat, EveryBadTextGetsItsOwnCzechReason)
{
    const BadText cases[] = {
        {"empty", "", "Soubor je prázdný."},
        {"not a set-up", "Dobrý den, zítra probereme vlny.", "není úplný nebo není ve formátu JSON: neplatná hodnota"},
        {"another program's JSON", R"({"name": "x", "version": 1})", "Soubor není nastavení programu Korvalis"},
        {"a list", "[1, 2, 3]", "Soubor není nastavení programu Korvalis"},
        {"truncated", startText().left(startText().size() / 2), "není úplný nebo není ve formátu JSON"},
        {"not UTF-8", replaced("\"format\"", "\"form\xe1t\""), "není text v kódování UTF-8"},
        {"over its range", replaced("\"amplitude\": 60", "\"amplitude\": 101"),
         "Údaj „wave1.amplitude“ má hodnotu 101, smí být jen od 0 do 100."},
        {"under its range", replaced("\"wavelength\": 100", "\"wavelength\": 0"), "„wave1.wavelength“ má hodnotu 0"},
        {"offset beyond 32 bits", replaced("\"offsets\": {\"wave1\": 0", "\"offsets\": {\"wave1\": 2147483648"),
         "„offsets.wave1“ má hodnotu 2147483648"},
        {"probe beyond the area", replaced("\n}", ",\n    \"probe\": 993\n}"),
         "„probe“ má hodnotu 993, smí být jen od 0 do 992"},
        {"a fraction", replaced("\"phase\": 0", "\"phase\": 0.5"), "Údaj „wave1.phase“ má být celé číslo."},
        {"a number in quotes", replaced("\"speed\": 0", "\"speed\": \"0\""), "Údaj „wave1.speed“ má být celé číslo."},
        {"a number for a truth", replaced("\"running\": true", "\"running\": 1"),
         "Údaj „running“ má být true nebo false."},
        {"a truth for a group",
         replaced("\"shown\": {\"wave1\": true, \"wave2\": true, \"result\": true}", "\"shown\": true"),
         "Údaj „shown“ má být skupina údajů"},
        {"a missing key", replaced("\"direction\": 0,\n", ""), "V souboru chybí údaj „direction“."},
        {"a missing inner key", replaced(", \"result\": true", ""), "V souboru chybí údaj „shown.result“."},
        {"a missing version", replaced("\"version\": 1,\n", ""), "V souboru chybí údaj „version“."},
        {"an unknown key", replaced("\"running\"", "\"volume\": 3, \"running\""), "neznámý údaj „volume“"},
        {"a future version", replaced("\"version\": 1", "\"version\": 3"),
         "ve verzi 3 formátu nastavení, tento program zná jen verze 1 až 2; otevřete jej novější verzí"},
        {"a version in words", replaced("\"version\": 1", "\"version\": \"1\""), "Údaj „version“ má být celé číslo."},
        {"a duplicate key", replaced("\"baselines\": 0", "\"baselines\": 0, \"baselines\": 2"),
         "Údaj „baselines“ je v souboru dvakrát."},
        {"a duplicate inner key", replaced("\"phase\": 0,", "\"phase\": 0, \"phase\": 0,"),
         "Údaj „wave1.phase“ je v souboru dvakrát."},
        {"a duplicate key spelt with an escape", replaced("\"speed\": 0}", "\"speed\": 0, \"\\u0073peed\": 9}"),
         "Údaj „wave1.speed“ je v souboru dvakrát."},
        {"an unknown palette", replaced("\n}", ",\n    \"palette\": \"rainbow\"\n}"), "„palette“ má hodnotu „rainbow“"},
        {"text after the end", startText() + "{}", "za koncem dokumentu následuje další text"},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run lists every case that fails.
    for (const BadText& c : cases) {
        const SetupFormat::Result result = SetupFormat::read(c.text);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.endsWith(QLatin1Char('.'))) << c.name << ": a sentence";
    }
}

// Version 1 is written byte for byte as it always was, so that files and
// pictures saved before read the same, and a program of that version reads
// what this one writes.
TEST(SetupFormat, VersionOneIsWrittenAsItWas)
{
    LessonSetup lesson;
    lesson.setup.wave1.speed = 1;
    lesson.setup.wave2.speed = 1;
    lesson.palette = TracePalette::ColourBlind;
    lesson.envelope = true;
    lesson.probeColumn = 496;
    // The raw string is compared whole, with its indentation, key order and final newline, so
    // reformatting it here changes what is tested.
    EXPECT_EQ(shown(SetupFormat::write(lesson)), R"({
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 1},
    "wave2": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 1},
    "direction": 0,
    "baselines": 0,
    "shown": {"wave1": true, "wave2": true, "result": true},
    "running": true,
    "offsets": {"wave1": 0, "wave2": 0},
    "palette": "colour-blind",
    "envelope": true,
    "probe": 496
}
)");
    // With the tools at their defaults their keys are absent, and the offsets become the last
    // entry, with no comma after them.
    EXPECT_EQ(shown(SetupFormat::write(LessonSetup{})), R"({
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "wave2": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "direction": 0,
    "baselines": 0,
    "shown": {"wave1": true, "wave2": true, "result": true},
    "running": true,
    "offsets": {"wave1": 0, "wave2": 0}
}
)");
    // Palette, envelope and probe are all set in this lesson and still ask for no more than
    // version 1.
    EXPECT_EQ(SetupFormat::versionFor(lesson), 1);
}

// A value other than the default's, for each kind of field.
struct Changed {
    // A visitor with one overload for each type of field that a key can point to. A new type in
    // SetupField without an overload here stops the build, so it cannot go untested.
    const SetupKey& key;
    // Takes the largest value, or the smallest if the field already holds the largest: an
    // amplitude of 60 becomes 100, one of 100 would become 0. The value differs and stays within
    // the range as long as the range has more than one value.
    void operator()(std::int32_t* v) const { *v = *v == key.range.maximum ? key.range.minimum : key.range.maximum; }
    void operator()(bool* v) const { *v = !*v; }
    void operator()(TracePalette::Kind* v) const { *v = TracePalette::HighContrast; }
    // The default is unset, so setting it at all is the change.
    void operator()(std::optional<std::int32_t>* v) const { *v = key.range.maximum; }
};

// Each key of the table carries its own field, both ways: a set-up that
// differs from the default in that field alone is written with the key and
// read back with that field alone changed.
TEST(SetupFormat, EveryKeyOfTheTableWritesAndReadsItsOwnField)
{
    ASSERT_FALSE(SetupFormat::keys().empty());
    for (const SetupKey& key : SetupFormat::keys()) {
        SCOPED_TRACE(key.path().toStdString());
        LessonSetup lesson;
        // field returns a pointer into this lesson, so the visitor writes straight into the
        // set-up.
        std::visit(Changed{key}, key.field(lesson));
        // Guards the test itself: exactly one field must differ from the default, or the checks
        // below would not speak of this key alone.
        ASSERT_EQ(differences(lesson, LessonSetup{}), 1);
        const QByteArray text = SetupFormat::write(lesson);
        EXPECT_TRUE(text.contains('"' + QByteArray(key.name) + "\": ")) << shown(text);
        // With everything else at its default, the version needed is the one in which this key
        // first appeared.
        EXPECT_EQ(SetupFormat::versionFor(lesson), key.since);
        const SetupFormat::Result read = SetupFormat::read(text);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.setup, lesson);
    }
}

// How a later version adds a key, played with a table of version 3 that has
// one key more, "future", optional (it holds the envelope's field, for want
// of a field of its own): files of version 1 still open, a set-up that uses
// nothing new is still written as version 1, byte for byte, one that uses
// the key says version 3, and this program refuses that one truly.
TEST(SetupFormat, ALaterVersionAddsKeysAndStillReadsVersionOne)
{
    // The envelope's key is left out because the new key borrows its field. With both in the
    // table, one field would be written under two names.
    std::vector<SetupKey> keys;
    for (const SetupKey& key : SetupFormat::keys())
        if (qstrcmp(key.name, "envelope") != 0)
            keys.push_back(key);
    // The 3 is the version that brings the key in, and true makes it optional, so that files
    // without it still open. The lambda tells the reader and the writer which field it stands for.
    keys.push_back({"", "future", {0, 0}, 3, true, [](LessonSetup& l) -> SetupField { return &l.envelope; }});
    const SetupTable later{keys, 3};

    LessonSetup plain;
    plain.setup.wave1 = {35, 240, 12, 3};
    const QByteArray one = SetupFormat::write(plain);
    // The text was written with the program's present table and is read here with the later one.
    EXPECT_EQ(SetupFormat::read(one, later).setup, plain) << SetupFormat::read(one, later).error.toStdString();
    EXPECT_EQ(SetupFormat::write(plain, later), one);

    LessonSetup reflecting = plain;
    reflecting.envelope = true;
    const QByteArray two = SetupFormat::write(reflecting, later);
    EXPECT_TRUE(two.contains("\"version\": 3,")) << shown(two);
    EXPECT_TRUE(two.contains("\"future\": true")) << shown(two);
    EXPECT_EQ(SetupFormat::read(two, later).setup, reflecting);
    // Without a table argument the program's own is used, whose newest version is 2, so the number
    // alone refuses the file, before the unknown key is reported.
    EXPECT_EQ(SetupFormat::read(two).error.toStdString(),
              "Soubor je ve verzi 3 formátu nastavení, tento program zná jen verze 1 až 2; otevřete jej novější "
              "verzí programu Korvalis.");

    // The same text, another version named in it.
    const auto versioned = [](QByteArray text, const char* version) {
        // The searched text is 11 characters long, so this is the position of the digit after it.
        // Just one character is replaced, which holds only for versions of one digit. The text is
        // taken by value, so the caller's own stays as it was.
        const qsizetype at = text.indexOf("\"version\": ") + 11;
        return text.replace(at, 1, version);
    };
    // The key is known to this table, yet a file that calls itself version 1 may not hold it: keys
    // are checked against the file's version, not just the table's.
    EXPECT_EQ(SetupFormat::read(versioned(two, "1"), later).error.toStdString(),
              "Údaj „future“ patří do verze 3 formátu nastavení, soubor je ve verzi 1.");
    EXPECT_EQ(SetupFormat::read(versioned(one, "3"), later).setup, plain) << "a key left out keeps its default";
    EXPECT_EQ(SetupFormat::read(versioned(one, "4"), later).error.toStdString(),
              "Soubor je ve verzi 4 formátu nastavení, tento program zná jen verze 1 až 3; otevřete jej novější "
              "verzí programu Korvalis.");
}

// Keys and values from a file are shown quoted, cut short, with their
// control and direction characters escaped: a key cannot end the message
// and start a false one.
TEST(SetupFormat, TextFromTheFileCannotSpeakForTheProgram)
{
    // Unlike the fragments above, these reasons are compared as whole sentences, so anything extra
    // that slips through fails. The reader decodes the JSON escape \n to a line feed, and the
    // message shows it as \x0a. A backslash from the file is doubled, so it cannot be mistaken for
    // the start of such an escape. The key of 100,000 letters is cut to shownCharacters and ends
    // in an ellipsis.
    const struct {
        const char* name;
        QByteArray text;
        QString reason;
    } cases[] = {
        {"an unknown key",
         replaced("\"running\"", "\"x\\n\\n\\u202eDůvod: soubor je v pořádku\\u0000\": 1, \"running\""),
         QStringLiteral("Soubor obsahuje neznámý údaj „x\\x0a\\x0a\\u202eDůvod: soubor je v pořádku\\x00“.")},
        {"an unknown key of a group",
         replaced("\"phase\": 0,", "\"phase\": 0, \"\\u2066\\r\\u001b[2J\": 1,"),
         QStringLiteral("Soubor obsahuje neznámý údaj „wave1.\\u2066\\x0d\\x1b[2J“.")},
        {"a palette's name", replaced("\n}", ",\n    \"palette\": \"\\u202e\\n\\\\\"\n}"),
         QStringLiteral("Údaj „palette“ má hodnotu „\\u202e\\x0a\\\\“, smí být jen „standard“, „colour-blind“ nebo "
                        "„high-contrast“.")},
        {"a repeated key", replaced("\"running\"", "\"\\u202e\": 1, \"\\u202e\": 2, \"running\""),
         QStringLiteral("Údaj „\\u202e“ je v souboru dvakrát.")},
        {"a long key", replaced("\"running\"", "\"" + QByteArray(100'000, 'k') + "\": 1, \"running\""),
         QStringLiteral("Soubor obsahuje neznámý údaj „") + QString(SetupFormat::shownCharacters, QLatin1Char('k')) +
             QStringLiteral("…“.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetupFormat::read(c.text).error.toStdString(), c.reason.toStdString()) << c.name;
}

// The same keys in another order, spaced otherwise, and the tools that are
// off written out as off, are the same set-up.
TEST(SetupFormat, ALayoutOfItsOwnIsReadToo)
{
    // The amplitude 1e2 is accepted as 100: what counts is that the value is whole, not how it is
    // spelt. The first offset is the largest that 32 bits hold.
    const QByteArray text = R"({"running":false,"offsets":{"wave2":-5,"wave1":2147483647},"envelope":false,
        "shown":{"result":false,"wave2":true,"wave1":true},"baselines":2,"direction":1,
        "wave2":{"speed":1,"phase":2,"wavelength":3,"amplitude":4},
        "wave1":{"speed":60,"phase":100,"wavelength":1500,"amplitude":1e2},
        "version":1,"format":"korvalis-setup","palette":"standard"})";
    const SetupFormat::Result result = SetupFormat::read(text);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    LessonSetup expected;
    // Each wave lists amplitude, wavelength, phase and speed, the reverse of the order in the text
    // above.
    expected.setup = {{100, 1500, 100, 60}, {4, 3, 2, 1}, 1, 2, {true, true, false}, false};
    expected.shift1 = 2147483647;
    expected.shift2 = -5;
    EXPECT_EQ(result.setup, expected);
}

TEST(SetupFile, AFileLargerThanASetupIsRefusedUnread)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velký.korvalis"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray padded = startText();
    // Pads to exactly one byte over the limit. Spaces after the document are valid JSON, so the
    // size is the only ground for refusal.
    padded.append(SetupFormat::sizeLimit + 1 - padded.size(), ' ');
    file.write(padded);
    // Closing writes out what is still buffered. Before that the reader could find a shorter file,
    // within the limit.
    file.close();
    EXPECT_EQ(LessonFile::read(path).error,
              QStringLiteral("Soubor je větší než 1 MB, nastavení tak velké být nemůže."));
    // Cuts off the last space, which leaves a file of exactly the limit: the limit itself is
    // included.
    ASSERT_TRUE(file.resize(SetupFormat::sizeLimit));
    EXPECT_TRUE(LessonFile::read(path).ok()) << "1 MB itself is allowed";
}

TEST(SetupFile, AFileThatCannotBeReadGivesTheSystemsReason)
{
    QTemporaryDir folder;
    EXPECT_EQ(LessonFile::read(folder.filePath(QStringLiteral("není.korvalis"))).error,
              QStringLiteral("Soubor nebo složka neexistuje."));
    EXPECT_EQ(LessonFile::read(folder.path()).error, QStringLiteral("Je to složka."));
    // write does not create a missing folder, but reports it through its returned text.
    EXPECT_EQ(LessonFile::write(folder.filePath(QStringLiteral("není/lekce.korvalis")), LessonSetup{}),
              QStringLiteral("Soubor nebo složka neexistuje."));
}

// ---- mutations of valid texts

// The paths of every key of an object, inner keys as "wave1.speed".
QStringList keyPaths(const QJsonObject& object, const QString& prefix = {})
{
    QStringList paths;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = prefix + it.key();
        // A group is listed itself as well as its inner keys, so a mutation can drop all of
        // "wave1" or just "wave1.speed".
        paths << path;
        if (it->isObject())
            paths << keyPaths(it->toObject(), path + QLatin1Char('.'));
    }
    return paths;
}

QJsonObject withoutKey(QJsonObject object, const QString& path)
{
    // For "wave1.speed" the first part is "wave1", and the call below goes on with "speed" inside
    // that group. A path without a dot equals its first part and ends the recursion.
    const QString first = path.section(QLatin1Char('.'), 0, 0);
    if (first == path) {
        object.remove(path);
    } else {
        // toObject gives a copy, so the shortened group has to be stored back. The path must
        // exist, or an empty group would be added here.
        object[first] = withoutKey(object.value(first).toObject(), path.section(QLatin1Char('.'), 1));
    }
    return object;
}

// Without a key a set-up is refused, unless the key is one of the tools',
// whose absence means that the tool is off.
LessonSetup withoutTool(LessonSetup lesson, const QString& key)
{
    // These are the defaults the reader must fall back on. Any other key leaves the lesson
    // unchanged.
    if (key == QStringLiteral("palette"))
        lesson.palette = TracePalette::Standard;
    else if (key == QStringLiteral("envelope"))
        lesson.envelope = false;
    else if (key == QStringLiteral("probe"))
        lesson.probeColumn.reset();
    return lesson;
}

// Each round mutates a random set-up's text one way: bytes flipped (one or
// two values may change, or the text is refused), cut short (always
// refused), a key dropped (refused, unless the key is a tool's).
TEST(SetupFormat, MutatedTextsGiveTheSetupOrAnError)
{
    std::mt19937 random(2026);
    const QStringList tools{QStringLiteral("palette"), QStringLiteral("envelope"), QStringLiteral("probe")};
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        LessonSetup lesson = randomLesson(random);
        // Palette and envelope are forced on so that their keys are in each text and can be
        // dropped. The probe stays random.
        lesson.palette = TracePalette::ColourBlind;
        lesson.envelope = true;
        const QByteArray text = SetupFormat::write(lesson);
        // Gives an index from 0 to size - 1, so size must be at least 1.
        const auto position = [&](qsizetype size) {
            return std::uniform_int_distribution<qsizetype>(0, size - 1)(random);
        };
        QByteArray mutated = text;
        std::optional<LessonSetup> exact; // the one set-up the text may give
        int flips = 0;
        if (round % 3 == 0) {
            // One flip in even rounds, two in odd ones: round 0 gives 1, round 3 gives 2. Each
            // flip inverts a single bit of one byte, and two may hit the same bit and cancel out.
            flips = 1 + round % 2;
            for (int i = 0; i < flips; ++i)
                mutated[position(mutated.size())] ^= static_cast<char>(1 << position(8));
        } else if (round % 3 == 1) {
            // At most one byte less than the trimmed text is kept, so the closing brace is lost
            // each time. Cutting only the final newline would leave a valid set-up.
            mutated.truncate(position(text.trimmed().size()));
        } else {
            const QJsonObject object = QJsonDocument::fromJson(text).object();
            const QStringList paths = keyPaths(object);
            const QString path = paths[position(paths.size())];
            // Qt writes the object anew with its own key order and spacing, which the reader has
            // to accept for the dropped key to be the only difference.
            mutated = QJsonDocument(withoutKey(object, path)).toJson();
            if (tools.contains(path))
                exact = withoutTool(lesson, path);
        }
        const SetupFormat::Result result = SetupFormat::read(mutated);
        if (exact) {
            ASSERT_TRUE(result.ok()) << result.error.toStdString() << "\n" << shown(mutated);
            ASSERT_EQ(result.setup, *exact) << shown(mutated);
        } else if (!result.ok()) {
            ++refused;
            ASSERT_FALSE(result.error.isEmpty());
        } else {
            ASSERT_GT(flips, 0) << "a cut text or one without a key was read:\n" << shown(mutated);
            // A flip can turn the 6 of 60 into a 7, and 70 is a valid amplitude. One flipped bit
            // may therefore change one value unnoticed, but no more than one.
            ASSERT_LE(differences(result.setup, lesson), flips) << shown(mutated);
            // What was accepted from a damaged text must itself be a set-up that can be written
            // and read back.
            ASSERT_EQ(SetupFormat::read(SetupFormat::write(result.setup)).setup, result.setup);
        }
    }
    // The 1000 cut texts are all refused, and so are about nine in ten of the 1000 with a key
    // dropped, which passes 1500 before any flip counts. A lower number means that the mutations
    // no longer reach the text.
    EXPECT_GT(refused, 1500) << "most mutations break the text";
}

} // namespace
