/*
 * Starts the program with a platform name that Qt cannot load and checks that it exits by itself
 * with code 1. Qt's own lines must reach standard error, followed by the program's line with the
 * reason.
 */
#include "x11driver/ChildProcess.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A platform that cannot be loaded is no missing display: Qt's own account
// comes through, and the program's last line gives the platform's reason.
TEST(PlatformFailure, ABogusPlatformIsToldWithItsOwnReason)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus"));
    // With a display named, an unset DISPLAY cannot be the reason for the failure.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {}, environment);
    ASSERT_TRUE(program.start(10s));
    ASSERT_TRUE(program.waitForExit(30s));

    EXPECT_TRUE(program.exitedNormally()) << "no abort";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.takeStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(program.takeStandardError());
    // Without trimming, the closing newline would leave an empty last entry, and lines.last()
    // would miss the program's message.
    const QStringList lines = error.trimmed().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1) << "Qt's own lines come through";
    EXPECT_TRUE(error.contains(QStringLiteral("Available platform plugins"))) << error.toStdString();
    const QString last = lines.last();
    EXPECT_TRUE(last.startsWith(QStringLiteral("korvalis: nelze otevřít okno: "))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("\"bogus\""))) << last.toStdString();
    // Both messages about a missing display contain this word, so neither may appear here.
    EXPECT_FALSE(error.contains(QStringLiteral("displej"))) << error.toStdString();
}

} // namespace
