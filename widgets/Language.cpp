/*
 * Turns a language choice into its code, its locale and its translators, and carries it between
 * the settings and the running application. A stored code goes through saved() and fromCode() to a
 * Kind; apply() installs the translators made for that Kind and records it in current_, which
 * textLocale() reads. An unknown code falls back to Czech, and a text without a translation to its
 * source.
 */
#include "widgets/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const QString settingKey = QStringLiteral("language");

} // namespace

Language::Kind Language::current_ = Language::Kind::Czech;

std::optional<Language::Kind> Language::fromCode(const QString& code)
{
    if (code == QLatin1String("cs"))
        return Kind::Czech;
    if (code == QLatin1String("en"))
        return Kind::English;
    return std::nullopt;
}

QString Language::code(Kind kind)
{
    return kind == Kind::English ? QStringLiteral("en") : QStringLiteral("cs");
}

QLocale Language::locale(Kind kind)
{
    return kind == Kind::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 : QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

Language::Kind Language::saved(QSettings& settings)
{
    // A missing key reads as an empty string, which fromCode rejects, so it ends as Czech just as
    // a stored "de" would.
    return fromCode(settings.value(settingKey).toString()).value_or(Kind::Czech);
}

void Language::save(QSettings& settings, Kind kind)
{
    settings.setValue(settingKey, code(kind));
    // Writes the change out now rather than at a later flush by the event loop or the destructor.
    settings.sync();
}

std::unique_ptr<QSettings> Language::settings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korvalis"),
                                       QStringLiteral("korvalis"));
}

// Czech is the texts' source language; its translation holds only the
// plural forms of the texts that count something.
std::unique_ptr<QTranslator> Language::programTexts(Kind kind)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/korvalis_%1.qm").arg(code(kind))))
        return nullptr;
    return translator;
}

QString Language::translate(Kind kind, const char* context, const char* source)
{
    const std::unique_ptr<QTranslator> translator = programTexts(kind);
    // The translator is asked directly and never installed, so the running program's language
    // stays as it is. No translator and no entry both give an empty string here.
    const QString translated = translator ? translator->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// Qt's texts are English at their source.
std::unique_ptr<QTranslator> Language::qtTexts(Kind kind)
{
    if (kind == Kind::English)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // Tries names from the specific to the general, such as qtbase_cs_CZ.qm before qtbase_cs.qm.
    if (!translator->load(locale(kind), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

// The translators are children of the application and go with it. The
// default locale stays the system's: the main window's readouts follow it.
void Language::apply(Kind kind)
{
    std::unique_ptr<QTranslator> translators[] = {programTexts(kind), qtTexts(kind)};
    for (std::unique_ptr<QTranslator>& translator : translators) {
        if (!translator)
            continue;
        // installTranslator takes no ownership, so the parent must be set before release() gives
        // the pointer up; the application object has to exist by then.
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
    current_ = kind;
}

Language::Kind Language::current()
{
    return current_;
}
