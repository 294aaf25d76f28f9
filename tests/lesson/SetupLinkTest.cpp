/*
 * Takes a set-up's text into the fragment of a web address and back, then hands it to the set-up
 * reader, which alone judges whether the text is a set-up.
 */
#include "lesson/LessonSetup.h"
#include "lesson/SetupFormat.h"
#include "lesson/SetupLink.h"

#include <gtest/gtest.h>

namespace {

// A set-up goes into a link and comes back exactly, through the reader.
TEST(SetupLink, CarriesTheSetUpExactly)
{
    LessonSetup lesson;
    lesson.setup.wave1.amplitude = 37;
    lesson.setup.wave2.speed = 12;
    const QByteArray text = SetupFormat::write(lesson);
    // The address already has a fragment, which the new one must replace, not follow.
    const QString link = SetupLink::link(QStringLiteral("https://skola.example/korvalis/#stary"), text);
    EXPECT_TRUE(link.startsWith(QStringLiteral("https://skola.example/korvalis/#nastaveni=")));
    // The 11 skips "#nastaveni=", so only the encoded text is checked for characters that need no
    // escaping.
    for (const QChar c : link.mid(link.indexOf(QLatin1Char('#')) + 11))
        EXPECT_TRUE(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) << int(c.unicode());
    const auto back = SetupLink::setupText(link.mid(link.indexOf(QLatin1Char('#'))));
    ASSERT_TRUE(back);
    const SetupFormat::Result read = SetupFormat::read(*back);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(SetupFormat::write(read.setup), text);
}

// Fragments that carry no set-up: none, and never a crash.
TEST(SetupLink, RefusesFragmentsWithoutASetUp)
{
    for (const char* fragment : {"", "#", "nastaveni=", "#jine=abc", "nastaveni=***", "nastaveni=a b"})
        EXPECT_FALSE(SetupLink::setupText(QString::fromLatin1(fragment))) << fragment;
    // This fragment decodes, so text comes back, and only the reader refuses it.
    const auto garbage = SetupLink::setupText(QStringLiteral("nastaveni=bmVuaQ"));
    ASSERT_TRUE(garbage);
    EXPECT_FALSE(SetupFormat::read(*garbage).ok());
}

} // namespace
