/*
 * Converts a lesson to JSON text and back, leaving each step's set-up to SetupFormat. Writing
 * picks between the plain set-up form and the form with steps; reading tells them apart by the
 * "steps" key at the top level. Text with steps is first searched for repeated keys and then
 * checked from the outside in, and the first fault ends the reading with a message and an empty
 * lesson.
 */
#include "lesson/LessonFormat.h"

#include "lesson/JsonKeys.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const QString formatKey = QStringLiteral("format");
const QString versionKey = QStringLiteral("version");
const QString stepsKey = QStringLiteral("steps");
const QString titleKey = QStringLiteral("title");
const QString noteKey = QStringLiteral("note");
const QString setupKey = QStringLiteral("setup");

bool isPlainSetup(const Lesson& lesson)
{
    // The size is tested first, so front() is not reached on an empty lesson.
    return lesson.steps.size() == 1 && lesson.steps.front().title.isEmpty() && lesson.steps.front().note.isEmpty();
}

// The keys of an object beyond those it may have, as a fault; empty when none.
QString unknownKey(const QJsonObject& object, const QStringList& known, const QString& where)
{
    // The key comes from the file and may itself contain "%2". Passing both texts to one arg()
    // call fills the places in a single pass, so such a key is shown as it is.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return QCoreApplication::translate("LessonFormat", "Neznámý údaj %1%2.").arg(SetupFormat::quoted(it.key()), where);
    return {};
}

QString stepWhere(int number) { return QCoreApplication::translate("LessonFormat", " v kroku %1").arg(number); }

// Reports a fault through error and leaves it alone otherwise. A text that is too long is still
// returned, so the caller has to test error and not the text. The length counts UTF-16 units: a
// character outside the basic plane, such as an emoji, takes two of the limit.
QString readText(const QJsonObject& step, const QString& key, int limit, int number, QString& error)
{
    const QJsonValue value = step.value(key);
    if (!value.isString()) {
        error = QCoreApplication::translate("LessonFormat", "Údaj %1 v kroku %2 má být text.").arg(SetupFormat::quoted(key)).arg(number);
        return {};
    }
    const QString text = value.toString();
    if (text.size() > limit)
        error = QCoreApplication::translate("LessonFormat", "Údaj %1 v kroku %2 je delší než %3 znaků.").arg(SetupFormat::quoted(key)).arg(number).arg(limit);
    return text;
}

LessonFormat::Result readSteps(const QJsonObject& object)
{
    LessonFormat::Result result;
    // Steps read before the fault are dropped, so a failed result never carries part of a lesson.
    auto fail = [&result](QString error) {
        result.error = std::move(error);
        result.lesson = {};
        return result;
    };
    // A missing key gives an undefined value, which equals no string or number, so this test and
    // the next also catch absence. The version has to be a number: "3" in quotes is refused where
    // 3 is accepted.
    if (object.value(formatKey) != QJsonValue(QString::fromLatin1(SetupFormat::name)))
        return fail(QCoreApplication::translate("LessonFormat", "Soubor není lekce programu Korvalis (chybí údaj „format“: „%1“).")
                        .arg(QString::fromLatin1(SetupFormat::name)));
    if (object.value(versionKey) != QJsonValue(LessonFormat::version))
        return fail(QCoreApplication::translate("LessonFormat", "Lekce má být ve verzi %1 formátu nastavení; jiné verze lekcí tento program nezná.")
                        .arg(LessonFormat::version));
    if (QString unknown = unknownKey(object, {formatKey, versionKey, stepsKey}, QString()); !unknown.isEmpty())
        return fail(unknown);
    const QJsonValue stepsValue = object.value(stepsKey);
    if (!stepsValue.isArray())
        return fail(QCoreApplication::translate("LessonFormat", "Údaj „steps“ má být seznam kroků."));
    const QJsonArray steps = stepsValue.toArray();
    if (steps.isEmpty())
        return fail(QCoreApplication::translate("LessonFormat", "Lekce nemá žádný krok."));
    if (steps.size() > LessonFormat::maxSteps)
        return fail(QCoreApplication::translate("LessonFormat", "Lekce má víc než %1 kroků.").arg(LessonFormat::maxSteps));
    for (int i = 0; i < steps.size(); ++i) {
        const int number = i + 1;
        if (!steps[i].isObject())
            return fail(QCoreApplication::translate("LessonFormat", "Krok %1 má být objekt s údaji „title“, „note“ a „setup“.").arg(number));
        const QJsonObject step = steps[i].toObject();
        if (QString unknown = unknownKey(step, {titleKey, noteKey, setupKey}, stepWhere(number)); !unknown.isEmpty())
            return fail(unknown);
        // Together with the test above, this leaves a step with exactly these three keys. An empty
        // title or note is allowed, but the key has to be there.
        for (const QString& key : {titleKey, noteKey, setupKey})
            if (!step.contains(key))
                return fail(QCoreApplication::translate("LessonFormat", "V kroku %1 chybí údaj %2.").arg(number).arg(SetupFormat::quoted(key)));
        QString error;
        LessonStep read;
        read.title = readText(step, titleKey, LessonFormat::maxTitle, number, error);
        // The note is read only after a good title, as its fault would otherwise overwrite the
        // title's.
        if (error.isEmpty())
            read.note = readText(step, noteKey, LessonFormat::maxNote, number, error);
        if (!error.isEmpty())
            return fail(error);
        if (!step.value(setupKey).isObject())
            return fail(QCoreApplication::translate("LessonFormat", "Údaj „setup“ v kroku %1 má být nastavení.").arg(number));
        // SetupFormat reads text, so the parsed object is turned back into text for it. A key
        // named twice is already lost by then, which is why read() looks for repeats in the
        // original bytes before it calls readSteps().
        const SetupFormat::Result setup =
            SetupFormat::read(QJsonDocument(step.value(setupKey).toObject()).toJson(QJsonDocument::Compact));
        // The set-up's message goes in last, so a "%" sign followed by a digit in it is not taken
        // for a place to fill.
        if (!setup.ok())
            return fail(QCoreApplication::translate("LessonFormat", "Krok %1: %2").arg(number).arg(setup.error));
        read.setup = setup.setup;
        result.lesson.steps.push_back(std::move(read));
    }
    return result;
}

} // namespace

QByteArray LessonFormat::write(const Lesson& lesson)
{
    if (isPlainSetup(lesson))
        return SetupFormat::write(lesson.steps.front().setup);
    QJsonArray steps;
    for (const LessonStep& step : lesson.steps) {
        QJsonObject object;
        object.insert(titleKey, step.title);
        object.insert(noteKey, step.note);
        // The set-up's text is parsed again to nest it as an object; inserted directly it would
        // become a quoted string, which readSteps() refuses.
        object.insert(setupKey, QJsonDocument::fromJson(SetupFormat::write(step.setup)).object());
        steps.append(object);
    }
    QJsonObject file;
    file.insert(formatKey, QString::fromLatin1(SetupFormat::name));
    file.insert(versionKey, version);
    file.insert(stepsKey, steps);
    // QJsonObject keeps its keys sorted, so the file has "format", "steps", "version" in that
    // order, whatever the order of the inserts.
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// A text whose top level has steps is a lesson; any other is read as a
// set-up, with the set-up's own messages for every fault.
LessonFormat::Result LessonFormat::read(const QByteArray& text)
{
    QByteArray body = text;
    if (body.startsWith("\xef\xbb\xbf"))
        body.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // The parse has to succeed before JsonKeys::of(), which needs well-formed JSON. Malformed text
    // goes on to SetupFormat even if it mentions steps, while {"steps": 5} goes to readSteps() and
    // gets a lesson's message.
    if (error.error == QJsonParseError::NoError && document.isObject() && document.object().contains(stepsKey)) {
        const JsonKeys keys = JsonKeys::of(body);
        if (!keys.repeated.isEmpty())
            return {{}, QCoreApplication::translate("LessonFormat", "Údaj %1 je v souboru dvakrát.").arg(SetupFormat::quoted(keys.repeated))};
        return readSteps(document.object());
    }
    const SetupFormat::Result setup = SetupFormat::read(text);
    if (!setup.ok())
        return {{}, setup.error};
    return {Lesson{{LessonStep{{}, {}, setup.setup}}}, {}};
}
