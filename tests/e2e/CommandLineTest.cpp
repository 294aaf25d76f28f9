/*
 * Runs the built program as a child process with various command lines and checks how it exits and
 * what it writes, calling the library directly only for bytes that QProcess cannot pass on. The
 * table of cases shares one virtual X server, started before the first case and dropped after the
 * last. A run starts the child, waits for its exit and only then reads its streams, so the text is
 * complete when it is compared. The remaining tests look at the help's wording, the quoting of
 * refused arguments and the choice of language.
 */
#include "x11driver/ChildProcess.h"
#include "app/CommandLine.h"
#include "x11driver/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

struct CommandCase {
    // Also becomes the last part of the test's name, for which GoogleTest takes only letters,
    // digits and underscores, and which must be unique in the table.
    const char* name;
    QStringList arguments;
    int exitCode;
    // What the one stream that speaks starts with; the other stays silent.
    const char* output;
    bool onStandardError;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase& command, std::ostream* out)
{
    *out << command.name;
}

// On a display that works, so that an option taken by Qt would open the
// window and keep the program running.
class CommandLineTest : public testing::TestWithParam<CommandCase> {
protected:
    // Runs once for all the cases. If the server does not start, the pointer is left null, and
    // each case then fails on its first assertion instead of running without a display.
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
    // Starts from the test's own environment and replaces two entries. Naming xcb overrides a
    // platform such as offscreen set for the test run, with which a window could open without the
    // X server.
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
    // The other stream must be wholly empty, so even a stray warning from a library fails the
    // case.
    EXPECT_EQ(GetParam().onStandardError ? out : error, QByteArray());
    EXPECT_TRUE(spoken.startsWith(GetParam().output)) << spoken.toStdString();
    EXPECT_TRUE(spoken.endsWith('\n')) << spoken.toStdString();
    if (GetParam().onStandardError) {
        // Together with the newline required at the end, this makes the refusal exactly one line.
        EXPECT_EQ(spoken.count('\n'), 1) << spoken.toStdString();
        // The message has to name the first argument: for "-style windows" it is "-style", and for
        // "-stray --help" it is "-stray", as a later --help does not rescue the line.
        EXPECT_TRUE(spoken.contains(GetParam().arguments.first().toUtf8())) << spoken.toStdString();
    }
}

// Answers that were asked for exit with 0 on standard output, refusals with 2 on standard error.
// In the last case "--" ends the options, so "-b" counts as a second file and the complaint is
// about two files, not about an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        CommandCase{"Help", {QStringLiteral("--help")}, 0,
                    "Použití: korvalis [-h | --help | --version | --lang cs|en | [--] SOUBOR]\n", false},
        CommandCase{"ShortHelp", {QStringLiteral("-h")}, 0,
                    "Použití: korvalis [-h | --help | --version | --lang cs|en | [--] SOUBOR]\n", false},
        CommandCase{"Version", {QStringLiteral("--version")}, 0, "korvalis " KORVALIS_VERSION "\n", false},
        CommandCase{"UnknownOption", {QStringLiteral("--bogus")}, 2, "korvalis: ", true},
        CommandCase{"QtReverse", {QStringLiteral("-reverse")}, 2, "korvalis: ", true},
        CommandCase{"QtStyle", {QStringLiteral("-style"), QStringLiteral("windows")}, 2, "korvalis: ", true},
        CommandCase{"QtPlatform", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, 2, "korvalis: ", true},
        CommandCase{"HelpAndMore", {QStringLiteral("-stray"), QStringLiteral("--help")}, 2, "korvalis: ", true},
        CommandCase{"TwoFiles", {QStringLiteral("lekce.korvalis"), QStringLiteral("druhá.korvalis")}, 2,
                    "korvalis: program otevře jen jeden soubor", true},
        CommandCase{"QtOptionAndFile", {QStringLiteral("-reverse"), QStringLiteral("lekce.korvalis")}, 2,
                    "korvalis: neznámý argument „-reverse“", true},
        CommandCase{"FileAndADashFileAfterTheOptions",
                    {QStringLiteral("lekce.korvalis"), QStringLiteral("--"), QStringLiteral("-b")}, 2,
                    "korvalis: program otevře jen jeden soubor, dostal „lekce.korvalis“ i „-b“", true}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// The help tells in Czech what the two options and a file do, and where the
// tools are.
TEST(CommandLineText, HelpIsCzechAndNamesBothOptionsTheFileAndWhereTheToolsAre)
{
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(program.start(10s));
    ASSERT_TRUE(program.waitForExit(10s));
    const QString help = QString::fromUtf8(program.takeStandardOutput());
    for (const char* text : {"--help", "--version", "vypíše", "vln", "SOUBOR", ".korvalis", "PNG", "SVG",
                             "hlavní nabídce", "nabídce kreslicí plochy", "Shift+F10", "F1"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    // The size counts UTF-16 units, not bytes, so accented letters do not make a line too long:
    // "Použití" counts 7 here but takes 9 bytes in UTF-8. The empty piece after the last newline
    // passes too.
    for (const QString& line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

// A refused argument goes to the terminal in quotes, cut short and with its
// control characters escaped, so it can neither flood the terminal nor act on
// it.
TEST(CommandLineText, ARefusedArgumentIsQuotedCutShortAndEscaped)
{
    const struct {
        QString argument;
        QString shown;
    } cases[] = {
        {QStringLiteral("-") + QString(100'000, QLatin1Char('a')),
         QStringLiteral("-") + QString(79, QLatin1Char('a')) + QChar(0x2026)},
        {QStringLiteral("-\x1b[2J\x1b]0;title\x07červená"), QStringLiteral("-\\x1b[2J\\x1b]0;title\\x07červená")},
        {QStringLiteral("-a\nb\tc\\d"), QStringLiteral("-a\\x0ab\\x09c\\\\d")},
        {QStringLiteral("-\u202eabc\u0085"), QStringLiteral("-\\u202eabc\\u0085")},
    };
    for (const auto& c : cases) {
        ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {c.argument});
        ASSERT_TRUE(program.start(10s));
        ASSERT_TRUE(program.waitForExit(10s));
        // The whole stream is compared, so nothing may come before or after the one message.
        EXPECT_EQ(QString::fromUtf8(program.takeStandardError()),
                  QStringLiteral("korvalis: neznámý argument „%1“ "
                                 "(program bere jen --help, --version, --lang cs|en a jeden soubor)\n")
                      .arg(c.shown));
    }
}

// Bytes that are not UTF-8, which a process may be given but a test cannot
// pass through QProcess, each as its own escape.
TEST(CommandLineText, BytesThatAreNotUtf8AreEscaped)
{
    // Each byte outside well-formed UTF-8 gets its own escape, and valid text around it stays. In
    // "ab\xc3" the last byte announces a two-byte character whose second byte is absent, so only
    // it is escaped. ED A0 80 would decode to U+D800 and F4 90 80 80 to U+110000, neither of which
    // UTF-8 allows, so all their bytes are escaped.
    const struct {
        std::string argument;
        std::string shown;
    } cases[] = {
        {"\xff\xfe", "\\xff\\xfe"},
        {"ab\xc3", "ab\\xc3"},                    // cut inside a character
        {"\xc0\xaf", "\\xc0\\xaf"},                // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},       // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\xc3\xa1\xf0\x9f\x8c\x8a", "\xc3\xa1\xf0\x9f\x8c\x8a"}, // á and a wave stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::printable(c.argument), c.shown);
    // Each control character is shown as four, so the expected text is four times the limit long,
    // plus the ellipsis for the one character too many.
    std::string escapes;
    for (std::size_t i = 0; i < CommandLine::shownCharacters; ++i)
        escapes += "\\x01";
    EXPECT_EQ(CommandLine::printable(std::string(CommandLine::shownCharacters + 1, '\x01')), escapes + "\u2026")
        << "the cut counts characters as the argument has them, not as they are shown";
}

} // namespace

// The language kept from the menu speaks the help, the command line's
// --lang wins for its run, and an unknown language is refused.
TEST(CommandLineText, TheHelpSpeaksTheKeptLanguageUnlessTheLineNamesOne)
{
    // Serves as the configuration folder of the child, so the user's own kept language neither
    // affects the test nor is changed by it.
    const QTemporaryDir home;
    // QFile does not create folders, so the program's own has to exist before the file is opened.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("korvalis")));
    QFile kept(home.filePath(QStringLiteral("korvalis/korvalis.ini")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("[General]\nlanguage=en\n");
    // Closing writes out what is buffered; the child processes read the file from disk.
    kept.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // English is kept, so plain --help answers in English and "--lang cs" turns that one run to
    // Czech. The option takes its value after a space or after "=". The refusal of "de" comes in
    // the kept English and quotes the option together with its value.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* opening;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: korvalis"},
        {{QStringLiteral("--lang"), QStringLiteral("cs"), QStringLiteral("--help")}, 0, "Použití: korvalis"},
        {{QStringLiteral("--lang=en"), QStringLiteral("--help")}, 0, "Usage: korvalis"},
        {{QStringLiteral("--lang"), QStringLiteral("de")}, 2, "korvalis: unknown argument “--lang de”"},
    };
    for (const auto& c : cases) {
        ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), c.arguments, environment);
        ASSERT_TRUE(program.start(10s));
        ASSERT_TRUE(program.waitForExit(10s));
        EXPECT_EQ(program.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        // Help and refusals use different streams; joining them lets one check of the opening
        // words serve both.
        const QByteArray said = program.takeStandardOutput() + program.takeStandardError();
        EXPECT_TRUE(said.startsWith(c.opening)) << said.toStdString();
    }
}
