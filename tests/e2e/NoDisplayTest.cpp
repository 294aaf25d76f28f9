/*
 * Runs the program as a child process in an environment that offers it no usable display, then
 * checks how it ends and what it prints. Each parameter case decides which display variables the
 * child gets, and the value left in DISPLAY decides which message is expected. The child must have
 * exited before its output and exit code are judged.
 */
#include "x11driver/ChildProcess.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A display number whose server does not exist: no lock and no socket.
QString missingDisplay()
{
    // Both files must be absent: if only the lock of 980 exists, the search goes on to 981.
    for (int display = 980;; ++display) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            return QStringLiteral(":%1").arg(display);
    }
}

struct DisplayCase {
    const char* name;
    bool displaySet;
    bool platformNamed;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DisplayCase& display, std::ostream* out)
{
    *out << display.name;
}

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};

// The program cannot show its window: it says so on one line and fails,
// without a crash or a trace of the windowing library's messages.
TEST_P(NoDisplayTest, SaysSoOnOneLineAndFails)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables inherited from a developer's desktop would let the window open, so they go before
    // the case adds its own.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (GetParam().displaySet)
        environment.insert(QStringLiteral("DISPLAY"), missingDisplay());
    if (GetParam().platformNamed)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // Empty when the case sets no DISPLAY, which selects the first message below.
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {}, environment);
    ASSERT_TRUE(program.start(10s));
    ASSERT_TRUE(program.waitForExit(30s));

    EXPECT_TRUE(program.exitedNormally());
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(program.takeStandardOutput(), QByteArray());
    const QByteArray error = program.takeStandardError();
    EXPECT_TRUE(error.endsWith('\n')) << error.toStdString();
    // Only the final newline is cut, so one still found in the line means a second line was
    // printed.
    const QByteArray line = error.chopped(error.endsWith('\n') ? 1 : 0);
    EXPECT_FALSE(line.trimmed().isEmpty());
    EXPECT_FALSE(line.contains('\n')) << error.toStdString();
    EXPECT_TRUE(line.startsWith("korvalis: ")) << error.toStdString();
    const QString expected = display.isEmpty() ? QStringLiteral("není nastaven žádný displej")
                                               : QStringLiteral("displej %1 není dostupný").arg(display);
    EXPECT_TRUE(QString::fromUtf8(line).contains(expected)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         testing::Values(DisplayCase{"NoneNamed", false, false},
                                         DisplayCase{"MissingServer", true, false},
                                         DisplayCase{"MissingServerWithPlatform", true, true}),
                         [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

} // namespace
