// A lesson of steps in a file: a set-up of the earlier versions is a lesson
// of one step and stays byte for byte; a lesson of several steps comes back
// exactly; an older program refuses it as a later version; a fault in a
// step is named with the step's number and gives no lesson.
#include "lesson/LessonFormat.h"

#include <gtest/gtest.h>

namespace {

Lesson threeSteps()
{
    Lesson lesson;
    LessonStep one{QStringLiteral("Rázy"), QStringLiteral("Sledujte obálku: kde je „ticho“?\nPak změňte délku."), {}};
    one.setup.setup = {{60, 100, 0, 2}, {60, 133, 0, 2}, wave::sameDirection, 0, {true, true, true}, true};
    LessonStep two{QStringLiteral("Stojaté vlnění"), QStringLiteral("Uzly stojí."), {}};
    two.setup.setup = {{60, 400, 0, 2}, {60, 400, 0, 2}, wave::towardsEachOther, 1, {true, true, true}, true};
    two.setup.probeColumn = 321;
    two.setup.shift2 = -4000;
    LessonStep three{QStringLiteral("Odraz"), QString(), {}};
    three.setup.reflection = 1;
    three.setup.palette = TracePalette::HighContrast;
    lesson.steps = {one, two, three};
    return lesson;
}

QByteArray replaced(QByteArray text, const char* from, const char* to)
{
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

} // namespace

TEST(LessonFormatTest, ASetupIsALessonOfOneStepAndIsWrittenAsBefore)
{
    LessonSetup setup;
    setup.setup.wave1.amplitude = 33;
    const QByteArray plain = SetupFormat::write(setup);
    const LessonFormat::Result read = LessonFormat::read(plain);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_EQ(read.lesson.steps.size(), 1u);
    EXPECT_EQ(read.lesson.steps.front(), (LessonStep{{}, {}, setup}));
    EXPECT_EQ(LessonFormat::write(read.lesson), plain) << "byte for byte";
    EXPECT_TRUE(plain.contains("\"version\": 1")) << "an older program still opens it";
}

TEST(LessonFormatTest, ALessonOfStepsComesBackExactlyAndAnOlderProgramRefusesIt)
{
    const Lesson lesson = threeSteps();
    const QByteArray text = LessonFormat::write(lesson);
    EXPECT_TRUE(text.contains("\"version\": 3")) << text.toStdString();
    const LessonFormat::Result read = LessonFormat::read(text);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.lesson, lesson);
    // One step with a title is a lesson too: the title is kept.
    Lesson titled;
    titled.steps = {lesson.steps.front()};
    EXPECT_EQ(LessonFormat::read(LessonFormat::write(titled)).lesson, titled);
    // A program that knows the set-ups alone names a later version.
    const SetupFormat::Result older = SetupFormat::read(text);
    EXPECT_FALSE(older.ok());
    EXPECT_TRUE(older.error.contains(QStringLiteral("novější verzí"))) << older.error.toStdString();
}

TEST(LessonFormatTest, AFaultInALessonIsNamedAndGivesNoLesson)
{
    const QByteArray good = LessonFormat::write(threeSteps());
    const struct {
        const char* what;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"the set-ups' version", replaced(good, "\"version\": 3", "\"version\": 2"), "Lekce má být ve verzi 3"},
        {"no steps", R"({"format": "korvalis-setup", "version": 3, "steps": []})", "Lekce nemá žádný krok."},
        {"steps not a list", R"({"format": "korvalis-setup", "version": 3, "steps": {}})", "má být seznam kroků"},
        {"another program's file", R"({"format": "x", "version": 3, "steps": []})", "Soubor není lekce programu Korvalis"},
        {"a key more", replaced(good, "\"title\": \"Odraz\"", "\"title\": \"Odraz\", \"x\": 1"),
         "Neznámý údaj „x“ v kroku 3."},
        {"a title that is no text", replaced(good, "\"title\": \"Odraz\"", "\"title\": 7"),
         "Údaj „title“ v kroku 3 má být text."},
        {"a note left out", replaced(good, "\"note\": \"Uzly stojí.\",", ""), "V kroku 2 chybí údaj „note“."},
        {"a step's bad set-up", replaced(good, "\"amplitude\": 60", "\"amplitude\": 6000"), "Krok 1: "},
        {"a key twice", replaced(good, "\"title\": \"Odraz\"", "\"title\": \"Odraz\", \"title\": \"B\""),
         "je v souboru dvakrát"},
        {"a title too long",
         replaced(good, "\"title\": \"Odraz\"", QByteArray("\"title\": \"" + QByteArray(201, 'a') + "\"").constData()),
         "je delší než 200 znaků"},
    };
    for (const auto& each : cases) {
        const LessonFormat::Result read = LessonFormat::read(each.text);
        EXPECT_FALSE(read.ok()) << each.what;
        EXPECT_TRUE(read.lesson.steps.empty()) << each.what;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(each.message)))
            << each.what << ": " << read.error.toStdString();
    }
    // A broken text gets the set-up's own messages.
    EXPECT_TRUE(LessonFormat::read("{\"format\": ").error.contains(QStringLiteral("řádek 1")))
        << LessonFormat::read("{\"format\": ").error.toStdString();
}
