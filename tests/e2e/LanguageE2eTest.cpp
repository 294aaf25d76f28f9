// The real program in each language: the window's key F1 opens the keys
// window, a Ctrl+click the probe window, and both are titled in the
// language of the run.
#include "window/WindowLayout.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/XvfbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

// Runs the program once for each language case on an X server started for that test, and finds its
// tool windows by title among the windows of its process. A case pairs command-line arguments with
// the two titles expected from them. The fixture holds the server and the session, and the session
// can be made only once the server has a display name.
struct LanguageCase {
    const char* name;
    QStringList arguments;
    const char* keysTitle;
    const char* probeTitle;
};

void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.name;
}

class LanguageE2eTest : public testing::TestWithParam<LanguageCase> {
protected:
    bool present(const QString& titlePrefix) const
    {
        return !session_->x().findWindowsTitled(titlePrefix, session_->process().pid()).isEmpty();
    }
    bool shown(const QString& titlePrefix) const
    {
        return pollUntil([&] { return present(titlePrefix); }, 5s);
    }

    // Declared before the session, so it is destroyed after it and the display outlasts the
    // program.
    XvfbServer server_;
    std::unique_ptr<KorvalisSession> session_;
};

TEST_P(LanguageE2eTest, TheToolWindowsAreTitledInTheLanguageOfTheRun)
{
    ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
    session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
    session_->setArguments(GetParam().arguments);
    ASSERT_TRUE(session_->start(20s)) << session_->failure().toStdString();
    ASSERT_TRUE(session_->keysToWindow({QStringLiteral("F1")})) << session_->failure().toStdString();
    EXPECT_TRUE(shown(QString::fromUtf8(GetParam().keysTitle)));
    // The keys window must be gone before the Ctrl+click, which is meant for the drawing area.
    ASSERT_TRUE(session_->keys({QStringLiteral("Escape")}));
    ASSERT_TRUE(pollUntil([&] { return !present(QString::fromUtf8(GetParam().keysTitle)); }, 5s));
    // The column is 300 to the right of the area's left edge, hence "x₀ = 300 px" in the expected
    // titles; the height, 290, does not appear there.
    ASSERT_TRUE(session_->ctrlClick(layout::drawingArea.topLeft() + QPoint(300, 290)));
    EXPECT_TRUE(shown(QString::fromUtf8(GetParam().probeTitle)));
}

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageE2eTest,
    testing::Values(LanguageCase{"CzechByDefault", {}, "Klávesy", "Sonda x₀ = 300 px"},
                    LanguageCase{"English", {QStringLiteral("--lang"), QStringLiteral("en")}, "Keys", "Probe x₀ = 300 px"},
                    LanguageCase{"CzechAsked", {QStringLiteral("--lang=cs")}, "Klávesy", "Sonda x₀ = 300 px"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
