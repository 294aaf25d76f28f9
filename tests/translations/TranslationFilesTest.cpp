#include "tests/translations/TranslationFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sourceDir = QStringLiteral(KORVALIS_SOURCE_DIR);
const QStringList languages = {QStringLiteral("cs"), QStringLiteral("en")};

QString committed(const QString& language)
{
    return sourceDir + QStringLiteral("/data/translations/korvalis_%1.ts").arg(language);
}

// Texts whose English is their Czech: names, symbols and the buttons whose
// captions the program shares with the original program's English ones.
const QSet<QString> sameInBoth = {
    QStringLiteral("Fw"),          QStringLiteral("Rev"),    QStringLiteral("Stop"),
    QStringLiteral("Start"),       QStringLiteral("y = y1 + y2"), QStringLiteral("1, 2, 3"),
    QStringLiteral("1+2, 3"),      QStringLiteral("1+2+3"),  QStringLiteral("Korvalis"),
    QStringLiteral("PNG"),         QStringLiteral("SVG"),    QStringLiteral("%1"),
    QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Page Up, Page Down"), QStringLiteral("Page Down, Page Up"), QStringLiteral("Home, End"),
    QStringLiteral("Enter"),       QStringLiteral("Esc"),    QStringLiteral("%1 Hz"),
};

// The placeholders of a text, in order of their numbers: %1 … %99 and %n.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// lupdate run over the program's folders into a copy of the committed file:
// a text that the sources show and the file lacks comes out unfinished, a
// text that the sources no longer show is dropped.
TranslationFile scanned(const QString& language, const QTemporaryDir& folder)
{
    const QString copy = folder.filePath(QStringLiteral("korvalis_%1.ts").arg(language));
    QFile::remove(copy);
    if (!QFile::copy(committed(language), copy))
        return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments;
    for (const char* layer : {"widgets", "frame", "window", "picture", "physics", "lesson", "app", "raster"})
        arguments << sourceDir + QLatin1Char('/') + QLatin1String(layer);
    arguments << QStringLiteral("-source-language") << QStringLiteral("cs_CZ") << QStringLiteral("-locations")
              << QStringLiteral("none") << QStringLiteral("-no-obsolete") << QStringLiteral("-silent")
              << QStringLiteral("-extensions") << QStringLiteral("cpp,h") << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KORVALIS_LUPDATE), arguments);
    if (!lupdate.waitForFinished(120'000) || lupdate.exitCode() != 0)
        return {};
    return TranslationFile::read(copy);
}

QSet<QString> keys(const TranslationFile& file)
{
    QSet<QString> all;
    for (const TranslationMessage& message : file.messages)
        all.insert(message.key());
    return all;
}

} // namespace

// Both files hold exactly the texts the sources show: a new text without a
// translation, or a translation of a text that is gone, fails here, with
// `cmake --build build --target update_translations` as the remedy.
TEST(TranslationFiles, HoldEveryTextTheSourcesShowAndNoOther)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& language : languages) {
        const TranslationFile file = TranslationFile::read(committed(language));
        ASSERT_TRUE(file.valid) << language.toStdString();
        const TranslationFile fresh = scanned(language, folder);
        ASSERT_TRUE(fresh.valid) << "lupdate failed for " << language.toStdString();
        const QSet<QString> had = keys(file);
        const QSet<QString> now = keys(fresh);
        for (const QString& key : now - had)
            ADD_FAILURE() << language.toStdString() << ": not in the file: " << key.toStdString();
        for (const QString& key : had - now)
            ADD_FAILURE() << language.toStdString() << ": no longer in the sources: " << key.toStdString();
    }
}

// Every text has its English, none left Czech, each with the placeholders of
// its source; a text that counts has both English forms.
TEST(TranslationFiles, EnglishTranslatesEveryTextAndKeepsItsPlaceholders)
{
    const TranslationFile english = TranslationFile::read(committed(QStringLiteral("en")));
    ASSERT_TRUE(english.valid);
    ASSERT_FALSE(english.messages.empty());
    for (const TranslationMessage& message : english.messages) {
        const std::string where = (message.context + QStringLiteral(": ") + message.source).toStdString();
        EXPECT_TRUE(message.finished) << where;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        EXPECT_EQ(message.translations.size(), message.numerus ? 2 : 1) << where;
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty()) << where;
            if (!sameInBoth.contains(message.source))
                EXPECT_NE(translation.toStdString(), message.source.toStdString()) << "left Czech: " << where;
            EXPECT_EQ(placeholders(translation), placeholders(message.source)) << where;
        }
    }
}

// Czech needs no translation but its plural forms: one, two to four, five and more.
TEST(TranslationFiles, CzechGivesThreeFormsOfEveryTextThatCounts)
{
    const TranslationFile czech = TranslationFile::read(committed(QStringLiteral("cs")));
    ASSERT_TRUE(czech.valid);
    for (const TranslationMessage& message : czech.messages) {
        if (!message.numerus)
            continue;
        const std::string where = message.source.toStdString();
        EXPECT_TRUE(message.finished) << where;
        ASSERT_EQ(message.translations.size(), 3) << where;
        for (const QString& form : message.translations)
            EXPECT_EQ(placeholders(form), placeholders(message.source)) << where;
    }
}
