#include "x11driver/ChildProcess.h"
#include "x11driver/XvfbServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

struct CommandCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    // What the one stream that speaks starts with; the other stays silent.
    const char* output;
    bool onStandardError;
};

void PrintTo(const CommandCase& command, std::ostream* out)
{
    *out << command.name;
}

// On a display that works, so that an option taken by Qt would open the
// window and keep the program running.
class CommandLineTest : public testing::TestWithParam<CommandCase> {
protected:
    static void SetUpTestSuite()
    {
        server_ = std::make_unique<XvfbServer>();
        if (!server_->start())
            server_.reset();
    }
    static void TearDownTestSuite() { server_.reset(); }

    static std::unique_ptr<XvfbServer> server_;
};

std::unique_ptr<XvfbServer> CommandLineTest::server_;

TEST_P(CommandLineTest, AnswersOnItsOwnAndOpensNoWindow)
{
    ASSERT_TRUE(server_) << "Xvfb did not start";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server_->displayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), GetParam().arguments, environment);
    ASSERT_TRUE(program.start(10s));
    ASSERT_TRUE(program.waitForExit(10s)) << "the program went on running";

    EXPECT_TRUE(program.exitedNormally());
    EXPECT_EQ(program.exitCode(), GetParam().exitCode);
    const QByteArray out = program.takeStandardOutput();
    const QByteArray error = program.takeStandardError();
    const QByteArray& spoken = GetParam().onStandardError ? error : out;
    EXPECT_EQ(GetParam().onStandardError ? out : error, QByteArray());
    EXPECT_TRUE(spoken.startsWith(GetParam().output)) << spoken.toStdString();
    EXPECT_TRUE(spoken.endsWith('\n')) << spoken.toStdString();
    if (GetParam().onStandardError) {
        EXPECT_EQ(spoken.count('\n'), 1) << spoken.toStdString();
        EXPECT_TRUE(spoken.contains(GetParam().arguments.first().toUtf8())) << spoken.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        CommandCase{"Help", {QStringLiteral("--help")}, 0, "Použití: korvalis [--help | --version]\n", false},
        CommandCase{"Version", {QStringLiteral("--version")}, 0, "korvalis " KORVALIS_VERSION "\n", false},
        CommandCase{"UnknownOption", {QStringLiteral("--bogus")}, 2, "korvalis: ", true},
        CommandCase{"QtReverse", {QStringLiteral("-reverse")}, 2, "korvalis: ", true},
        CommandCase{"QtStyle", {QStringLiteral("-style"), QStringLiteral("windows")}, 2, "korvalis: ", true},
        CommandCase{"QtPlatform", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, 2, "korvalis: ", true},
        CommandCase{"HelpAndMore", {QStringLiteral("stray"), QStringLiteral("--help")}, 2, "korvalis: ", true}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// The help tells in Czech what the two options do.
TEST(CommandLineText, HelpIsCzechAndNamesBothOptions)
{
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(program.start(10s));
    ASSERT_TRUE(program.waitForExit(10s));
    const QString help = QString::fromUtf8(program.takeStandardOutput());
    for (const char* text : {"--help", "--version", "vypíše", "vln"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
}

} // namespace
