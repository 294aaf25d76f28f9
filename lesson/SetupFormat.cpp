/*
 * Turns a lesson's set-up into JSON text and back. Writing joins the text piece by piece, which
 * keeps the keys in a fixed order. Reading goes through parse, which refuses text that is not
 * well-formed JSON or repeats a key, then through lessonOf, which checks the format and version
 * and fetches the values through Fields objects. A failed check throws a Fault with the sentence
 * for the user; read catches it, so a failure gives an error and never a half-filled set-up.
 */
#include "lesson/SetupFormat.h"

#include "lesson/DuplicateKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The whole range of the type: an offset may be any integer that fits, and integer() still refuses
// one that would overflow its cast.
constexpr wave::ControlRange offsetRange{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};

// Indexed by the value of TracePalette::Kind in both writing and reading, so the order must follow
// that enumeration.
const std::array<const char*, 3> paletteNames{"standard", "colour-blind", "high-contrast"};
// The position of a key is its index in Setup::shown; write spells out the same keys for indexes 0
// to 2, so both must change together.
const std::array<const char*, 3> traceKeys{"wave1", "wave2", "result"};

// The keys of each object, in the order they are written.
const QStringList topKeys{"format", "version", "wave1",   "wave2",   "direction", "baselines",
                          "shown",  "running", "offsets", "palette", "envelope",  "probe"};
const QStringList optionalKeys{"palette", "envelope", "probe"};
const QStringList waveKeys{"amplitude", "wavelength", "phase", "speed"};
const QStringList shownKeys{"wave1", "wave2", "result"};
const QStringList offsetKeys{"wave1", "wave2"};

// ---- writing

QByteArray number(std::int32_t value) { return QByteArray::number(value); }
QByteArray truth(bool value) { return value ? "true" : "false"; }

QByteArray waveText(const wave::WaveSettings& w)
{
    return "{\"amplitude\": " + number(w.amplitude) + ", \"wavelength\": " + number(w.wavelength) +
           ", \"phase\": " + number(w.phase) + ", \"speed\": " + number(w.speed) + "}";
}

// ---- reading

// A fault in the text; its message is the Czech sentence the user reads.
struct Fault : std::runtime_error {
    // The base class gets only a fixed text, as what() returns plain chars; the Czech sentence
    // travels in the QString.
    explicit Fault(const QString& message)
        : std::runtime_error("set-up fault")
        , text(message)
    {
    }
    QString text;
};

QString quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

QString jsonReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("objekt není uzavřen");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("za názvem údaje chybí dvojtečka");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("seznam není uzavřen");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("mezi hodnotami chybí čárka");
    case QJsonParseError::IllegalValue: return QStringLiteral("neplatná hodnota");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("text končí uprostřed čísla");
    case QJsonParseError::IllegalNumber: return QStringLiteral("neplatné číslo");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("neplatný znak za zpětným lomítkem");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("neplatný znak v textu");
    case QJsonParseError::UnterminatedString: return QStringLiteral("text v uvozovkách není uzavřen");
    case QJsonParseError::MissingObject: return QStringLiteral("chybí objekt");
    case QJsonParseError::DeepNesting: return QStringLiteral("příliš hluboké vnoření");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("dokument je příliš velký");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("za koncem dokumentu následuje další text");
    case QJsonParseError::NoError: break;
    }
    // Reached by NoError and by a code without a case above, so the message always has some reason
    // in it.
    return QStringLiteral("neznámá chyba");
}

// A JSON object with the path of its values, for the messages.
class Fields {
public:
    // Unknown keys are refused here, before a value can be read, so a misspelt optional key is
    // reported and not taken for an absent one.
    Fields(QJsonObject object, QString path, const QStringList& known)
        : object_(std::move(object))
        , path_(std::move(path))
    {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!known.contains(it.key()))
                throw Fault(QStringLiteral("Soubor obsahuje neznámý údaj %1.").arg(quoted(pathOf(it.key()))));
    }

    bool has(const QString& key) const { return object_.contains(key); }

    QJsonValue value(const QString& key) const
    {
        if (!object_.contains(key))
            throw Fault(QStringLiteral("V souboru chybí údaj %1.").arg(quoted(pathOf(key))));
        return object_.value(key);
    }

    std::int32_t integer(const QString& key, wave::ControlRange range) const
    {
        const QJsonValue v = value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || d != std::floor(d))
            throw Fault(QStringLiteral("Údaj %1 má být celé číslo.").arg(quoted(pathOf(key))));
        // Both ends are allowed. The test must come before the cast, because converting a double
        // outside the range of the integer type is undefined.
        if (d < range.minimum || d > range.maximum)
            throw Fault(QStringLiteral("Údaj %1 má hodnotu %2, smí být jen od %3 do %4.")
                            .arg(quoted(pathOf(key)), QString::number(d, 'g', 17))
                            .arg(range.minimum)
                            .arg(range.maximum));
        return static_cast<std::int32_t>(d);
    }

    bool truth(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            throw Fault(QStringLiteral("Údaj %1 má být true nebo false.").arg(quoted(pathOf(key))));
        return v.toBool();
    }

    QString text(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            throw Fault(QStringLiteral("Údaj %1 má být text v uvozovkách.").arg(quoted(pathOf(key))));
        return v.toString();
    }

    // The inner object carries the path on, so a fault in the amplitude of the first wave is named
    // wave1.amplitude and not just amplitude.
    Fields object(const QString& key, const QStringList& known) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            throw Fault(
                QStringLiteral("Údaj %1 má být skupina údajů ve složených závorkách.").arg(quoted(pathOf(key))));
        return Fields(v.toObject(), pathOf(key), known);
    }

    QString pathOf(const QString& key) const { return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key; }

private:
    QJsonObject object_;
    QString path_;
};

bool isUtf8(const QByteArray& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder learns of a bad byte only by decoding; the decoded text itself is not needed.
    const QString decoded = utf8.decode(text);
    return !utf8.hasError();
}

QJsonObject parse(const QByteArray& text)
{
    // An empty text would fail in the JSON parser as well, but with a less helpful reason.
    if (text.trimmed().isEmpty())
        throw Fault(QStringLiteral("Soubor je prázdný."));
    if (!isUtf8(text))
        throw Fault(QStringLiteral("Soubor není text v kódování UTF-8."));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The parser's offset counts bytes. Decoding the part before it gives a count of characters,
    // and 1 is added to count from one: at offset 10 after one two-byte letter, the 10 bytes are 9
    // characters and the message says 10.
    if (error.error != QJsonParseError::NoError)
        throw Fault(QStringLiteral("Soubor není úplný nebo není ve formátu JSON: %1 (znak %2).")
                        .arg(jsonReason(error.error))
                        .arg(QString::fromUtf8(text.left(error.offset)).size() + 1));
    // A QJsonObject holds one value for each key, so a repetition can no longer be seen in the
    // document and is looked for in the text.
    const QString repeated = DuplicateKeys::first(text);
    if (!repeated.isEmpty())
        throw Fault(QStringLiteral("Údaj %1 je v souboru dvakrát.").arg(quoted(repeated)));
    // An array is a valid JSON document too, and object() would turn it into an empty object.
    if (!document.isObject())
        throw Fault(QStringLiteral("Soubor není nastavení programu Korvalis."));
    return document.object();
}

// The name first, then the version: a file of another kind or of a later
// version is named as such before any of its values is judged.
void checkFormat(const QJsonObject& object)
{
    // A missing key gives an undefined value, which differs from the name just as a wrong one
    // does, so one test covers both.
    if (object.value(QStringLiteral("format")) != QJsonValue(QString::fromLatin1(SetupFormat::name)))
        throw Fault(QStringLiteral("Soubor není nastavení programu Korvalis (chybí údaj „format“: „%1“).")
                        .arg(QString::fromLatin1(SetupFormat::name)));
    const QJsonValue version = object.value(QStringLiteral("version"));
    // Judges numbers only: 2 is refused here with the advice to use a newer program, 0 without it.
    // A missing version or one of another type passes and is caught by lessonOf.
    if (version.isDouble() && version.toDouble() != SetupFormat::version)
        throw Fault(QStringLiteral("Soubor je ve verzi %1 formátu nastavení, tento program zná jen verzi %2%3.")
                        .arg(QString::number(version.toDouble(), 'g', 17))
                        .arg(SetupFormat::version)
                        .arg(version.toDouble() > SetupFormat::version
                                 ? QStringLiteral("; otevřete jej novější verzí programu Korvalis")
                                 : QString()));
}

wave::WaveSettings waveOf(const Fields& top, const QString& key)
{
    const Fields w = top.object(key, waveKeys);
    // The values are taken in the order of the fields of WaveSettings; within braces they are also
    // read in that order, so the first bad one is reported.
    return {w.integer(QStringLiteral("amplitude"), wave::amplitudeRange),
            w.integer(QStringLiteral("wavelength"), wave::wavelengthRange),
            w.integer(QStringLiteral("phase"), wave::phaseRange), w.integer(QStringLiteral("speed"), wave::speedRange)};
}

TracePalette::Kind paletteOf(const Fields& top)
{
    const QString key = QStringLiteral("palette");
    // Writing leaves the standard palette out, so a missing key means that one; the name written
    // in full is accepted as well.
    if (!top.has(key))
        return TracePalette::Standard;
    const QString name = top.text(key);
    for (const TracePalette::Kind kind : TracePalette::kinds)
        if (name == QLatin1String(paletteNames[static_cast<std::size_t>(kind)]))
            return kind;
    throw Fault(QStringLiteral("Údaj „palette“ má hodnotu „%1“, smí být jen „standard“, „colour-blind“ "
                               "nebo „high-contrast“.")
                    .arg(name));
}

LessonSetup lessonOf(const QJsonObject& object)
{
    // Must come before the Fields object is made: a later version may have keys unknown here, and
    // the user should read about the version, not about such a key.
    checkFormat(object);
    const Fields top(object, QString(), topKeys);
    top.integer(QStringLiteral("version"), {SetupFormat::version, SetupFormat::version}); // a missing or wrong type
    LessonSetup lesson;
    wave::Setup& s = lesson.setup;
    s.wave1 = waveOf(top, QStringLiteral("wave1"));
    s.wave2 = waveOf(top, QStringLiteral("wave2"));
    s.direction = top.integer(QStringLiteral("direction"), wave::directionRange);
    s.baselines = top.integer(QStringLiteral("baselines"), wave::baselinesRange);
    const Fields shown = top.object(QStringLiteral("shown"), shownKeys);
    for (std::size_t i = 0; i < traceKeys.size(); ++i)
        s.shown[i] = shown.truth(QString::fromLatin1(traceKeys[i]));
    s.running = top.truth(QStringLiteral("running"));
    const Fields offsets = top.object(QStringLiteral("offsets"), offsetKeys);
    lesson.shift1 = offsets.integer(QStringLiteral("wave1"), offsetRange);
    lesson.shift2 = offsets.integer(QStringLiteral("wave2"), offsetRange);
    lesson.palette = paletteOf(top);
    // The key is asked for first because truth() throws when it is missing; a missing key and
    // false both mean no envelope.
    lesson.envelope = top.has(QStringLiteral("envelope")) && top.truth(QStringLiteral("envelope"));
    // Without the key the column stays as a new LessonSetup has it.
    if (top.has(QStringLiteral("probe")))
        lesson.probeColumn = top.integer(QStringLiteral("probe"), probeRange);
    return lesson;
}

} // namespace

// Values are written without a range check, so they must already lie in their controls' ranges for
// read to accept the text again.
QByteArray SetupFormat::write(const LessonSetup& lesson)
{
    const wave::Setup& s = lesson.setup;
    QByteArray text = QByteArray("{\n    \"format\": \"") + name + "\",\n    \"version\": " + number(version) + ",\n";
    text += "    \"wave1\": " + waveText(s.wave1) + ",\n";
    text += "    \"wave2\": " + waveText(s.wave2) + ",\n";
    text += "    \"direction\": " + number(s.direction) + ",\n";
    text += "    \"baselines\": " + number(s.baselines) + ",\n";
    text += "    \"shown\": {\"wave1\": " + truth(s.shown[0]) + ", \"wave2\": " + truth(s.shown[1]) +
            ", \"result\": " + truth(s.shown[2]) + "},\n";
    text += "    \"running\": " + truth(s.running) + ",\n";
    // No comma ends this line: each optional entry below brings its own in front, so the JSON is
    // valid whichever of them are present.
    text += "    \"offsets\": {\"wave1\": " + number(lesson.shift1) + ", \"wave2\": " + number(lesson.shift2) + "}";
    if (lesson.palette != TracePalette::Standard)
        text += QByteArray(",\n    \"palette\": \"") + paletteNames[static_cast<std::size_t>(lesson.palette)] + "\"";
    if (lesson.envelope)
        text += ",\n    \"envelope\": true";
    if (lesson.probeColumn)
        text += ",\n    \"probe\": " + number(*lesson.probeColumn);
    return text + "\n}\n";
}

SetupFormat::Result SetupFormat::read(const QByteArray& text)
{
    try {
        return {lessonOf(parse(text)), {}};
    } catch (const Fault& fault) {
        // The set-up beside an error is a default one, so callers must look at ok() before they
        // use it.
        return {{}, fault.text};
    }
}
