/*
 * Looks one counted message up in each language's translator and checks the wording for chosen
 * numbers. The test's table drives counted(), which returns an empty string when there is no
 * translator, so that case fails too.
 */
#include "widgets/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const context = "SvgText";
const char* const source =
    "Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek z programu Korvalis takový není.";

QString counted(Language::Kind kind, int n)
{
    const std::unique_ptr<QTranslator> translator = Language::programTexts(kind);
    if (!translator)
        return {};
    // Called directly, the translator picks the plural form by n but leaves %n in the text, so the
    // number is put in here: Czech with 3 gives "do 3 úrovní;".
    return translator->translate(context, source, nullptr, n).replace(QStringLiteral("%n"), QString::number(n));
}

} // namespace

// The built-in translations give each language its plural forms: Czech
// one, two to four and five or more; English one and more.
TEST(PluralForms, EachLanguageCountsInItsOwnForms)
{
    const struct {
        Language::Kind kind;
        int n;
        const char* part;
    } cases[] = {
        {Language::Kind::Czech, 1, "do 1 úrovně;"},   {Language::Kind::Czech, 3, "do 3 úrovní;"},
        {Language::Kind::Czech, 64, "do 64 úrovní;"}, {Language::Kind::English, 1, "than 1 level;"},
        {Language::Kind::English, 64, "than 64 levels;"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(counted(c.kind, c.n).contains(QString::fromUtf8(c.part)))
            << Language::code(c.kind).toStdString() << " " << c.n << ": " << counted(c.kind, c.n).toStdString();
}
