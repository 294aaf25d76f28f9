/*
 * Turns a lesson's set-up into JSON text and back, both led by one table in which each key has its
 * group, name, range, first version and a function giving its field. Writing walks the table in
 * order, leaves out optional keys that stand at their defaults, and gives the lowest version that
 * has the keys written. Reading checks the text, then the format's name and version, then the
 * names, and only then puts values into a default set-up, key by key. Whatever is wrong on the way
 * is thrown as a Fault and becomes a message at the outer edge, so a half-read set-up never gets
 * out.
 */
#include "lesson/SetupFormat.h"

#include "lesson/JsonKeys.h"
#include "wave/PrintableText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// The whole range of the field's type: the test against it still matters, since a larger number
// could not be cast to the field.
constexpr wave::ControlRange offsetRange{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};
constexpr wave::ControlRange notCounted{0, 0}; // a truth value's or a name's
constexpr wave::ControlRange reflectionRange{wave::noReflection, wave::freeEnd};
constexpr wave::ControlRange ticksRange{0, std::numeric_limits<std::int32_t>::max()};
constexpr wave::ControlRange endRange{wave::firstEndColumn, wave::lastEndColumn};
// Indexed by the value of TracePalette::Kind, in writing and in reading, so the order here must
// follow the enumerators, and a new kind needs its name here.
const std::array<const char*, 3> paletteNames{"standard", "colour-blind", "high-contrast"};

// The format: every key, in the order it is written, with the field it is.
// Version 1's keys; a later version adds its keys with its number in
// `since`, optional, so that a file that needs none of them is still
// written, and read by an older program, as version 1.
const SetupKey keyTable[] = {
    {"wave1", "amplitude", wave::amplitudeRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave1.amplitude; }},
    {"wave1", "wavelength", wave::wavelengthRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave1.wavelength; }},
    {"wave1", "phase", wave::phaseRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave1.phase; }},
    {"wave1", "speed", wave::speedRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave1.speed; }},
    {"wave2", "amplitude", wave::amplitudeRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave2.amplitude; }},
    {"wave2", "wavelength", wave::wavelengthRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave2.wavelength; }},
    {"wave2", "phase", wave::phaseRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave2.phase; }},
    {"wave2", "speed", wave::speedRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.wave2.speed; }},
    {"", "direction", wave::directionRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.direction; }},
    {"", "baselines", wave::baselinesRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.baselines; }},
    {"shown", "wave1", notCounted, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.shown[0]; }},
    {"shown", "wave2", notCounted, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.shown[1]; }},
    {"shown", "result", notCounted, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.shown[2]; }},
    {"", "running", notCounted, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.setup.running; }},
    {"offsets", "wave1", offsetRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.shift1; }},
    {"offsets", "wave2", offsetRange, 1, false,
     [](LessonSetup& l) -> SetupField { return &l.shift2; }},
    {"", "palette", notCounted, 1, true,
     [](LessonSetup& l) -> SetupField { return &l.palette; }},
    {"", "envelope", notCounted, 1, true,
     [](LessonSetup& l) -> SetupField { return &l.envelope; }},
    {"", "probe", probeRange, 1, true,
     [](LessonSetup& l) -> SetupField { return &l.probeColumn; }},
    {"reflection", "kind", reflectionRange, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.reflection; }},
    {"reflection", "end", endRange, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.endColumn; }},
    {"markers", "a", probeRange, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.markerA; }},
    {"markers", "b", probeRange, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.markerB; }},
    {"stopwatch", "ticks", ticksRange, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.stopwatchTicks; }},
    {"stopwatch", "running", notCounted, 2, true,
     [](LessonSetup& l) -> SetupField { return &l.stopwatchRunning; }},
};

// A key of the top level has an empty group, not a null one: the first character is read without a
// test.
bool inGroup(const SetupKey& key) { return key.group[0] != '\0'; }
QString nameOf(const char* name) { return QString::fromLatin1(name); }

// ---- writing

QByteArray number(std::int64_t value) { return QByteArray::number(value); }

// The key's value as the text spells it; nothing for a probe that is not there.
std::optional<QByteArray> valueText(LessonSetup lesson, const SetupKey& key)
{
    // One overload for each type of field the table can point to; a new type in SetupField needs
    // one here and one in ValueReader.
    struct Spell {
        std::optional<QByteArray> operator()(const std::int32_t* v) const { return number(*v); }
        std::optional<QByteArray> operator()(const bool* v) const { return QByteArray(*v ? "true" : "false"); }
        std::optional<QByteArray> operator()(const TracePalette::Kind* v) const
        {
            return '"' + QByteArray(paletteNames[static_cast<std::size_t>(*v)]) + '"';
        }
        std::optional<QByteArray> operator()(const std::optional<std::int32_t>* v) const
        {
            // An optional field without a value has no spelling at all; it is never written as
            // null, which the reader would refuse as not a whole number.
            return *v ? std::optional(number(**v)) : std::nullopt;
        }
    };
    // key.field asks for a set-up it may change, so the lesson comes in as a copy; the pointer
    // leads into that copy and is used up before the function returns.
    return std::visit(Spell{}, key.field(lesson));
}

// Whether the key is written: a key that is not optional always is.
std::optional<QByteArray> writtenText(const LessonSetup& lesson, const SetupKey& key)
{
    const std::optional<QByteArray> text = valueText(lesson, key);
    // Compared as text with a newly made set-up, which is also what the reader starts from: a key
    // left out is therefore read back as the same value. Changing the default of an optional field
    // changes what files already written mean.
    if (key.optional && text == valueText(LessonSetup{}, key))
        return std::nullopt;
    return text;
}

// Nothing is escaped here: the name must be plain, and the value must already be JSON, with its
// own quotes or braces.
QByteArray pair(const char* name, const QByteArray& value) { return '"' + QByteArray(name) + "\": " + value; }

// One line for each key of the top level and for each group, the group's
// keys on its line.
QByteArrayList lines(const LessonSetup& lesson, std::span<const SetupKey> keys)
{
    QByteArrayList lines;
    // The step forward is made in the body, by one key at the top level and by a whole group
    // otherwise.
    for (auto key = keys.begin(); key != keys.end();) {
        if (!inGroup(*key)) {
            if (const auto text = writtenText(lesson, *key))
                lines << pair(key->name, *text);
            ++key;
            continue;
        }
        QByteArrayList values;
        const char* group = key->group;
        // Takes the run of neighbouring keys with the same group, compared by content, not by
        // address. The keys of a group must stand together in the table: a group split in two
        // would be written twice, and the reader refuses a repeated name.
        for (; key != keys.end() && qstrcmp(key->group, group) == 0; ++key)
            if (const auto text = writtenText(lesson, *key))
                values << pair(key->name, *text);
        // A group whose keys were all left out is not written even as empty braces. Otherwise it
        // looks like "shown": {"wave1": true, "wave2": false, "result": true} on a single line.
        if (!values.isEmpty())
            lines << pair(group, '{' + values.join(", ") + '}');
    }
    return lines;
}

// ---- reading

// A fault in the text; its message is the Czech sentence the user reads.
struct Fault : std::runtime_error {
    // The base class gets only a fixed text; the sentence for the user travels in `text`, which
    // SetupFormat::read hands on.
    explicit Fault(const QString& message)
        : std::runtime_error("set-up fault")
        , text(message)
    {
    }
    QString text;
};

QString quoted(const QString& text) { return SetupFormat::quoted(text); }

QString jsonReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QCoreApplication::translate("SetupFormat", "objekt není uzavřen");
    case QJsonParseError::MissingNameSeparator: return QCoreApplication::translate("SetupFormat", "za názvem údaje chybí dvojtečka");
    case QJsonParseError::UnterminatedArray: return QCoreApplication::translate("SetupFormat", "seznam není uzavřen");
    case QJsonParseError::MissingValueSeparator: return QCoreApplication::translate("SetupFormat", "mezi hodnotami chybí čárka");
    case QJsonParseError::IllegalValue: return QCoreApplication::translate("SetupFormat", "neplatná hodnota");
    case QJsonParseError::TerminationByNumber: return QCoreApplication::translate("SetupFormat", "text končí uprostřed čísla");
    case QJsonParseError::IllegalNumber: return QCoreApplication::translate("SetupFormat", "neplatné číslo");
    case QJsonParseError::IllegalEscapeSequence: return QCoreApplication::translate("SetupFormat", "neplatný znak za zpětným lomítkem");
    case QJsonParseError::IllegalUTF8String: return QCoreApplication::translate("SetupFormat", "neplatný znak v textu");
    case QJsonParseError::UnterminatedString: return QCoreApplication::translate("SetupFormat", "text v uvozovkách není uzavřen");
    case QJsonParseError::MissingObject: return QCoreApplication::translate("SetupFormat", "chybí objekt");
    case QJsonParseError::DeepNesting: return QCoreApplication::translate("SetupFormat", "příliš hluboké vnoření");
    case QJsonParseError::DocumentTooLarge: return QCoreApplication::translate("SetupFormat", "dokument je příliš velký");
    case QJsonParseError::GarbageAtEnd: return QCoreApplication::translate("SetupFormat", "za koncem dokumentu následuje další text");
    case QJsonParseError::NoError: break;
    }
    // Reached for NoError and for a value the switch does not list, so the message always has some
    // reason in it.
    return QCoreApplication::translate("SetupFormat", "neznámá chyba");
}

// The four characters JSON counts as white space, whatever the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// In UTF-8 the second and later bytes of a character have the form 10xxxxxx. The letter č is C4
// 8D: C4 masked gives C0, so it starts a character, and 8D gives 80, so it continues one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// The byte before `end` that is not white space, or -1.
qsizetype lastInk(const QByteArray& text, qsizetype end)
{
    // `end` itself is not looked at; where nothing but white space lies before it, the loop runs
    // down to 0 and the result is -1.
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return end - 1;
}

// Where the reader stopped and why, said as an editor sees the text: the
// reader's offset lies just after the character it could not take. Two
// faults get the names a person gives them: a comma before a closing
// bracket, and a comment, which JSON does not have.
std::pair<qsizetype, QString> syntaxFault(const QByteArray& text, const QJsonParseError& error)
{
    // The offset is moved back by one and kept inside the text, so 0 stays 0 and an offset past
    // the end gives the last byte. The text must not be empty, as text[at] is read below; parse
    // has refused an empty one before.
    qsizetype at = std::clamp<qsizetype>(error.offset - 1, 0, std::max<qsizetype>(text.size() - 1, 0));
    // Goes back from the middle of a character to its first byte, so that the place named is a
    // whole character.
    while (at > 0 && continues(text[at]))
        --at;
    // After a comma the reader wants another name or value, and a bracket there gives one of these
    // two errors. In {"a": 1, } with the offset at 10, the last ink before it is the brace at 9,
    // the last ink before that is the comma at 7, and the comma is the place reported.
    if (error.error == QJsonParseError::MissingObject || error.error == QJsonParseError::IllegalValue) {
        const qsizetype bracket = lastInk(text, error.offset);
        if (bracket >= 0 && (text[bracket] == '}' || text[bracket] == ']')) {
            const qsizetype comma = lastInk(text, bracket);
            if (comma >= 0 && text[comma] == ',')
                return {comma, QCoreApplication::translate("SetupFormat", "za poslední hodnotou je čárka navíc")};
        }
    }
    // The slash must have a byte after it before that byte is read; a lone slash at the end gets
    // the ordinary reason.
    if (text[at] == '/' && at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '*'))
        return {at, QCoreApplication::translate("SetupFormat", "JSON nedovoluje poznámky za // ani mezi /* a */")};
    return {at, jsonReason(error.error)};
}

QString syntaxMessage(const QByteArray& text, const QJsonParseError& error)
{
    const auto [at, reason] = syntaxFault(text, error);
    qsizetype line = 1;
    qsizetype column = 1;
    qsizetype character = 1;
    for (qsizetype i = 0; i < at; ++i) {
        // Only the first byte of a character is counted, so č moves the column by one, as in an
        // editor.
        if (continues(text[i]))
            continue;
        ++character;
        ++column;
        if (text[i] == '\n') {
            ++line;
            column = 1;
        }
    }
    return QCoreApplication::translate("SetupFormat", "Soubor není úplný nebo není ve formátu JSON: %1 (řádek %2, sloupec %3, znak %4).")
        .arg(reason)
        .arg(line)
        .arg(column)
        .arg(character);
}

bool isUtf8(const QByteArray& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a QString, so the type must be spelt
    // out: with auto nothing would be decoded yet, and hasError would have nothing to tell.
    const QString decoded = utf8.decode(text);
    return !utf8.hasError();
}

// The object gives numbers only as doubles, which have lost their spelling; the second field keeps
// it for messages, looked up by the dotted path, such as wave1.amplitude.
struct Document {
    QJsonObject object;
    QHash<QString, QByteArray> numbers; // as the text spells them
};

Document parse(QByteArray text)
{
    // The byte order mark goes first, so that a file holding nothing else counts as empty and the
    // places in messages are counted without it.
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    if (text.trimmed().isEmpty())
        throw Fault(QCoreApplication::translate("SetupFormat", "Soubor je prázdný."));
    // Asked before the JSON reader sees the text, so a file in another encoding is named as that
    // and not as a syntax fault at some odd place.
    if (!isUtf8(text))
        throw Fault(QCoreApplication::translate("SetupFormat", "Soubor není text v kódování UTF-8."));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw Fault(syntaxMessage(text, error));
    // A QJsonObject holds one value for each name, so a repeated key can no longer be seen in
    // `document` and has to be looked for in the text. This runs only on text the JSON reader has
    // accepted.
    JsonKeys keys = JsonKeys::of(text);
    if (!keys.repeated.isEmpty())
        throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 je v souboru dvakrát.").arg(quoted(keys.repeated)));
    // A list at the top, such as [1], is valid JSON but has no keys to look up.
    if (!document.isObject())
        throw Fault(QCoreApplication::translate("SetupFormat", "Soubor není nastavení programu Korvalis."));
    return {document.object(), std::move(keys.numbers)};
}

// The versions this program reads, as a sentence ends them.
QString knownVersions(int latest)
{
    // Czech needs another form of the word for one version than for a range: with 2 as the latest
    // the sentence ends "jen verze 1 až 2".
    return latest == 1 ? QCoreApplication::translate("SetupFormat", "jen verzi 1")
                       : QCoreApplication::translate("SetupFormat", "jen verze 1 až %1").arg(latest);
}

// The name first, then the version: a file of another kind or of a later
// version is named as such before any of its values is judged.
int versionOf(const Document& document, int latest)
{
    const QJsonObject& object = document.object;
    // A missing key gives an undefined value, which equals no string, so a missing name and a
    // wrong one end in the same message.
    if (object.value(QStringLiteral("format")) != QJsonValue(QString::fromLatin1(SetupFormat::name)))
        throw Fault(QCoreApplication::translate("SetupFormat", "Soubor není nastavení programu Korvalis (chybí údaj „format“: „%1“).")
                        .arg(QString::fromLatin1(SetupFormat::name)));
    const QString key = QStringLiteral("version");
    if (!object.contains(key))
        throw Fault(QCoreApplication::translate("SetupFormat", "V souboru chybí údaj „version“."));
    const QJsonValue version = object.value(key);
    if (!version.isDouble())
        throw Fault(QCoreApplication::translate("SetupFormat", "Údaj „version“ má být celé číslo."));
    const double d = version.toDouble();
    // The bounds are tested before the cast. With 2 as the latest, 1 and 2.0 pass, while 0, 1.5
    // and 3 go on to the fault, and only 3 gets the advice to use a newer program.
    if (d >= 1 && d <= latest && d == std::floor(d))
        return static_cast<int>(d);
    // The number as the file spells it; 17 digits, enough to tell any two doubles apart, stand in
    // where no spelling was kept.
    const QString spelt = document.numbers.value(key, QByteArray::number(d, 'g', 17));
    throw Fault(QCoreApplication::translate("SetupFormat", "Soubor je ve verzi %1 formátu nastavení, tento program zná %2%3.")
                    .arg(QString::fromStdString(wave::printable(spelt.toStdString(), SetupFormat::shownCharacters)),
                         knownVersions(latest),
                         d > latest
                             ? QCoreApplication::translate("SetupFormat", "; otevřete jej novější verzí programu Korvalis")
                             : QString()));
}

// The version that brought a key or group, or 0 for a name the format
// does not have. group: the group's keys are looked for, or a group itself.
int sinceOf(std::span<const SetupKey> keys, const QString& group, const QString& name)
{
    // A group is as old as its oldest key, so the smallest number wins: "reflection" gives 2 and
    // "shown" gives 1. "amplitude" at the top level gives 0, because there a key inside a group is
    // matched by the group's name alone.
    int since = 0;
    for (const SetupKey& key : keys) {
        const bool match = group.isEmpty() ? (inGroup(key) ? nameOf(key.group) == name : nameOf(key.name) == name)
                                           : nameOf(key.group) == group && nameOf(key.name) == name;
        if (match && (since == 0 || key.since < since))
            since = key.since;
    }
    return since;
}

QString joined(const QString& group, const QString& name)
{
    // The same dotted form serves the messages and the search among the spelt numbers, so the two
    // must stay alike.
    return group.isEmpty() ? name : group + QLatin1Char('.') + name;
}

// Every key of an object must be one the file's version has.
void checkNames(std::span<const SetupKey> keys, const QJsonObject& object, const QString& group, int version)
{
    // QJsonObject goes through its keys sorted by name, so of several faults the first by name is
    // reported, not the first in the file.
    for (auto it = object.begin(); it != object.end(); ++it) {
        // These two are not in the table and versionOf has judged them already; inside a group the
        // same names are unknown.
        if (group.isEmpty() && (it.key() == QLatin1String("format") || it.key() == QLatin1String("version")))
            continue;
        const int since = sinceOf(keys, group, it.key());
        if (since == 0)
            throw Fault(QCoreApplication::translate("SetupFormat", "Soubor obsahuje neznámý údaj %1.").arg(quoted(joined(group, it.key()))));
        // A key newer than the file's version is refused, not passed over: "stopwatch" in a file
        // of version 1 ends here.
        if (since > version)
            throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 patří do verze %2 formátu nastavení, soubor je ve verzi %3.")
                            .arg(quoted(joined(group, it.key())))
                            .arg(since)
                            .arg(version));
    }
}

// Reads one value into its field.
class ValueReader {
public:
    ValueReader(const QJsonValue& value, const SetupKey& key, const Document& document)
        : value_(value)
        , key_(key)
        , path_(key.path())
        , document_(document)
    {
    }

    void operator()(std::int32_t* field) const { *field = integer(); }
    void operator()(std::optional<std::int32_t>* field) const { *field = integer(); }
    void operator()(bool* field) const
    {
        // There is no conversion: 1 and "true" in quotes are refused as well.
        if (!value_.isBool())
            throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má být true nebo false.").arg(quoted(path_)));
        *field = value_.toBool();
    }
    void operator()(TracePalette::Kind* field) const
    {
        if (!value_.isString())
            throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má být text v uvozovkách.").arg(quoted(path_)));
        const QString name = value_.toString();
        for (const TracePalette::Kind kind : TracePalette::kinds)
            if (name == QLatin1String(paletteNames[static_cast<std::size_t>(kind)])) {
                *field = kind;
                return;
            }
        // Reached only when no name matched. The last name is taken off the list to stand after
        // "nebo", the others are joined by commas.
        QStringList names;
        for (const char* known : paletteNames)
            names << QCoreApplication::translate("SetupFormat", "„%1“").arg(QLatin1String(known));
        const QString last = names.takeLast();
        // One arg call with all four texts fills the places in a single pass, so a %3 in the name
        // read from the file is not taken for a place.
        throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má hodnotu %2, smí být jen %3 nebo %4.")
                        .arg(quoted(path_), quoted(name), names.join(QStringLiteral(", ")), last));
    }

private:
    std::int32_t integer() const
    {
        const double d = value_.toDouble();
        if (!value_.isDouble() || d != std::floor(d))
            throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má být celé číslo.").arg(quoted(path_)));
        // Both ends are allowed. The test is made on the double, before the cast below, which
        // would be undefined for a number the field cannot hold.
        if (d < key_.range.minimum || d > key_.range.maximum) {
            const QString spelt = document_.numbers.value(path_, QByteArray::number(d, 'g', 17));
            throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má hodnotu %2, smí být jen od %3 do %4.")
                            .arg(quoted(path_),
                                 QString::fromStdString(
                                     wave::printable(spelt.toStdString(), SetupFormat::shownCharacters)))
                            .arg(key_.range.minimum)
                            .arg(key_.range.maximum));
        }
        return static_cast<std::int32_t>(d);
    }

    // Held by reference, as are the key and the document: the reader must not outlive the
    // expression it is made in.
    const QJsonValue& value_;
    const SetupKey& key_;
    QString path_;
    const Document& document_;
};

// The object a key stands in: the top level, or its group's, which must be
// there where the group has a key that is not optional.
std::optional<QJsonObject> groupOf(std::span<const SetupKey> keys, const QJsonObject& top, const SetupKey& key,
                                   int version)
{
    if (!inGroup(key))
        return top;
    const QString group = nameOf(key.group);
    // Whether a missing group is a fault depends on the key asked for: without "shown" the reading
    // stops, without "markers" its keys keep their defaults.
    if (!top.contains(group)) {
        if (key.optional)
            return std::nullopt;
        throw Fault(QCoreApplication::translate("SetupFormat", "V souboru chybí údaj %1.").arg(quoted(group)));
    }
    const QJsonValue value = top.value(group);
    // An optional group may be missing, but one that is there must be an object.
    if (!value.isObject())
        throw Fault(QCoreApplication::translate("SetupFormat", "Údaj %1 má být skupina údajů ve složených závorkách.")
                        .arg(quoted(group)));
    // Done again for each key of the group, which costs little and means that no value is taken
    // from a group with an unknown name in it.
    checkNames(keys, value.toObject(), group, version);
    return value.toObject();
}

// Keys of a later version than the file's keep their defaults.
LessonSetup lessonOf(const Document& document, const SetupTable& format)
{
    const int version = versionOf(document, format.latest);
    // Covers the top level and the groups' names; the names inside a group are checked when
    // groupOf opens it.
    checkNames(format.keys, document.object, QString(), version);
    LessonSetup lesson;
    for (const SetupKey& key : format.keys) {
        if (key.since > version)
            continue;
        const std::optional<QJsonObject> object = groupOf(format.keys, document.object, key, version);
        const QString name = nameOf(key.name);
        if (!object || !object->contains(name)) {
            if (key.optional)
                continue;
            throw Fault(QCoreApplication::translate("SetupFormat", "V souboru chybí údaj %1.").arg(quoted(key.path())));
        }
        // The type of the field's pointer picks the overload that reads it. The value is a
        // temporary that lasts to the end of this statement, just as long as the reader refers to
        // it.
        std::visit(ValueReader(object->value(name), key, document), key.field(lesson));
    }
    return lesson;
}

} // namespace

// Gives "wave1.speed" for a key in a group and the bare name, such as "running", for one at the
// top level.
QString SetupKey::path() const { return joined(nameOf(group), nameOf(name)); }

// The span refers to the static table, so it stays valid while the program runs.
std::span<const SetupKey> SetupFormat::keys() { return keyTable; }

SetupTable SetupFormat::table() { return {keys(), version}; }

int SetupFormat::versionFor(const LessonSetup& lesson, const SetupTable& format)
{
    // Asks the same function that decides what is written, so the number always fits the keys in
    // the file. A stopwatch that runs, where the default does not, brings in a key of version 2
    // and makes the file version 2; with optional keys left out it stays 1.
    int needed = 1;
    for (const SetupKey& key : format.keys)
        if (writtenText(lesson, key))
            needed = std::max(needed, key.since);
    return needed;
}

QByteArray SetupFormat::write(const LessonSetup& lesson, const SetupTable& format)
{
    // The reader demands both of these, and they are not in the table, so they are put in front by
    // hand.
    QByteArrayList all{pair("format", '"' + QByteArray(name) + '"'),
                       pair("version", number(versionFor(lesson, format)))};
    all << lines(lesson, format.keys);
    // Each entry starts on its own line, indented by four spaces, and the text ends with a line
    // break.
    return "{\n    " + all.join(",\n    ") + "\n}\n";
}

SetupFormat::Result SetupFormat::read(const QByteArray& text, const SetupTable& format)
{
    try {
        return {lessonOf(parse(text), format), {}};
    } catch (const Fault& fault) {
        // The set-up returned with a message is a default one, not what had been read so far; a
        // caller tells the two outcomes apart by the message. Only a Fault is caught here, other
        // exceptions pass through.
        return {{}, fault.text};
    }
}

QString SetupFormat::quoted(const QString& text)
{
    // The text may come straight from the file, so it goes through wave::printable with the limit
    // shownCharacters before it stands in a message.
    return QCoreApplication::translate("SetupFormat", "„%1“").arg(
        QString::fromStdString(wave::printable(text.toUtf8().toStdString(), shownCharacters)));
}
