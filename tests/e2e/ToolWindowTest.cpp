// The windows beside the main window on a desktop with a window manager: the
// probe window, the save dialog, the keys window and the projector view, as
// the window manager places, stacks and focuses them.
#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;
constexpr auto changeTimeout = 5s;
const QString probeTitle = QStringLiteral("Sonda");
const QString saveTitle = QStringLiteral("Uložit obrázek");
const QString keysTitle = QStringLiteral("Klávesy");
// A column of the drawing area left of its middle, as a teacher clicks it.
constexpr QPoint probePoint = layout::drawingArea.topLeft() + QPoint(300, 290);

std::string text(const QRect& rect)
{
    return QStringLiteral("%1 × %2 at %3, %4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y())
        .toStdString();
}

// The pixels of the rectangle that lie outside the screen.
int pixelsOff(const QRect& rect, const QRect& screen)
{
    return rect.width() * rect.height() - (rect & screen).width() * (rect & screen).height();
}

class ToolWindowTest : public testing::Test {
protected:
    explicit ToolWindowTest(QSize screenSize = {1280, 1024})
        : server_(screenSize)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not installed";
        windowManager_ = std::make_unique<ChildProcess>(openbox, QStringList{QStringLiteral("--sm-disable")},
                                                        displayEnvironment());
        ASSERT_TRUE(windowManager_->start(5s));
        ASSERT_TRUE(pollUntil([&] { return x().hasWindowManager(); }, startTimeout))
            << "openbox did not take the screen";
    }

    QProcessEnvironment displayEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server_.displayName());
        return environment;
    }

    KorvalisSession& session() { return *session_; }
    const XConnection& x() const { return session_->x(); }
    QRect screen() const { return {QPoint(0, 0), x().screenSize()}; }

    // The window of the program whose title begins so, once it is mapped and
    // framed, with its frame standing still; 0 when none came.
    XConnection::Window waitForWindow(const QString& titlePrefix)
    {
        XConnection::Window found = 0;
        pollUntil(
            [&] {
                const QList<XConnection::Window> windows =
                    x().findWindowsTitled(titlePrefix, session_->process().pid());
                found = windows.isEmpty() ? 0 : windows.last();
                return found != 0 && x().frameGeometry(found) != x().geometry(found);
            },
            changeTimeout);
        if (found != 0)
            waitUntilStill(found);
        return found;
    }

    void waitUntilStill(XConnection::Window window) const
    {
        QRect last = x().frameGeometry(window);
        pollUntil(
            [&] {
                QThread::msleep(150);
                const QRect now = x().frameGeometry(window);
                return std::exchange(last, now) == now;
            },
            changeTimeout);
    }

    bool hasKeyboard(XConnection::Window window) const { return x().inputFocus() == window; }

    // The panels of controls on the screen, as far as the main window shows them.
    std::vector<QRect> panelsOnScreen() const
    {
        const QRect client = x().geometry(session_->window());
        std::vector<QRect> panels;
        for (const QRect& panel : {layout::wave1Panel, layout::wave2Panel, layout::motionPanel})
            panels.push_back(panel.translated(client.topLeft()) & client);
        return panels;
    }

    // The window's frame covers none of the panels, nor the probe's line.
    void expectClearOfTheControlsAndTheProbe(XConnection::Window probe) const
    {
        const QRect frame = x().frameGeometry(probe);
        for (const QRect& panel : panelsOnScreen())
            EXPECT_FALSE(frame.intersects(panel)) << "probe window's frame " << text(frame) << " over the panel "
                                                  << text(panel);
        const QPoint probeOnScreen = x().geometry(session_->window()).topLeft() + probePoint;
        EXPECT_FALSE(frame.contains(QPoint(probeOnScreen.x(), frame.center().y())))
            << "probe window's frame " << text(frame) << " over the probe at " << probeOnScreen.x();
    }

    XConnection::Window openProbe()
    {
        EXPECT_TRUE(session().ctrlClick(probePoint)) << session().failure().toStdString();
        return waitForWindow(probeTitle);
    }

private:
    XvfbServer server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<KorvalisSession> session_;
};

// On 1280 × 1024 the main window leaves room beside or below it: the probe
// window stands there, wholly on the screen with its title bar, over none of
// the main window.
TEST_F(ToolWindowTest, TheProbeWindowOpensBesideTheMainWindowWhollyOnTheScreen)
{
    ASSERT_TRUE(session().start(startTimeout)) << session().failure().toStdString();
    const XConnection::Window probe = openProbe();
    ASSERT_NE(probe, 0u) << "no probe window";
    const QRect frame = x().frameGeometry(probe);
    const QRect main = x().frameGeometry(session().window());
    EXPECT_EQ(pixelsOff(frame, screen()), 0) << "probe window's frame " << text(frame);
    EXPECT_FALSE(frame.intersects(main))
        << "probe window's frame " << text(frame) << ", main window's frame " << text(main);
}

class SmallScreenToolWindowTest : public ToolWindowTest {
protected:
    SmallScreenToolWindowTest()
        : ToolWindowTest({800, 600})
    {
    }
};

// On 800 × 600 the main window fills the screen: the probe window stands over
// its drawing area, still wholly on the screen, its title bar included.
TEST_F(SmallScreenToolWindowTest, TheProbeWindowOpensWhollyOnTheScreen)
{
    ASSERT_TRUE(session().launch()) << session().failure().toStdString();
    ASSERT_TRUE(session().waitForWindow(startTimeout)) << session().failure().toStdString();
    waitUntilStill(session().window());
    QThread::msleep(500);
    const XConnection::Window probe = openProbe();
    ASSERT_NE(probe, 0u) << "no probe window";
    const QRect frame = x().frameGeometry(probe);
    EXPECT_EQ(pixelsOff(frame, screen()), 0) << "probe window's frame " << text(frame);
    expectClearOfTheControlsAndTheProbe(probe);
}

class ProjectorScreenToolWindowTest : public ToolWindowTest {
protected:
    ProjectorScreenToolWindowTest()
        : ToolWindowTest({1024, 768})
    {
    }
};

// On 1024 × 768, a common projector, the main window leaves no room beside
// it: the probe window stands over the drawing area, clear of every control
// and of the probe's line.
TEST_F(ProjectorScreenToolWindowTest, TheProbeWindowStandsOverTheDrawingAreaOnly)
{
    ASSERT_TRUE(session().start(startTimeout)) << session().failure().toStdString();
    const XConnection::Window probe = openProbe();
    ASSERT_NE(probe, 0u) << "no probe window";
    const QRect frame = x().frameGeometry(probe);
    EXPECT_EQ(pixelsOff(frame, screen()), 0) << "probe window's frame " << text(frame);
    expectClearOfTheControlsAndTheProbe(probe);
}

// A click on the main window raises it, yet the probe window stays above it;
// closed and opened again, it comes back where it was, at the same size.
TEST_F(ToolWindowTest, TheProbeWindowStaysAboveTheMainWindowAndKeepsItsPlace)
{
    ASSERT_TRUE(session().start(startTimeout)) << session().failure().toStdString();
    const XConnection::Window probe = openProbe();
    ASSERT_NE(probe, 0u) << "no probe window";
    const QRect first = x().frameGeometry(probe);

    ASSERT_TRUE(session().click(screen::restingPoint)) << session().failure().toStdString();
    QThread::msleep(500);
    EXPECT_GT(x().stackingIndex(probe), x().stackingIndex(session().window())) << "the probe window went below";

    x().requestClose(probe);
    ASSERT_TRUE(pollUntil([&] { return x().findWindowsTitled(probeTitle, session().process().pid()).isEmpty(); },
                          changeTimeout));
    const XConnection::Window again = openProbe();
    ASSERT_NE(again, 0u) << "no probe window the second time";
    EXPECT_EQ(x().frameGeometry(again), first) << "the second time " << text(x().frameGeometry(again));
}

struct KeySequence {
    const char* name;
    bool fromProbeWindow;
    QStringList keys;
};

void PrintTo(const KeySequence& sequence, std::ostream* out) { *out << sequence.name; }

class SaveDialogKeys : public ToolWindowTest, public testing::WithParamInterface<KeySequence> {};

// However quickly the keys come, the save dialog has the keyboard once it
// shows: Esc typed at it closes it.
TEST_P(SaveDialogKeys, TheSaveDialogTakesTheKeyboard)
{
    ASSERT_TRUE(session().start(startTimeout)) << session().failure().toStdString();
    if (GetParam().fromProbeWindow) {
        const XConnection::Window probe = openProbe();
        ASSERT_NE(probe, 0u) << "no probe window";
        const QRect client = x().geometry(probe);
        ASSERT_TRUE(session().click(client.topLeft() - x().geometry(session().window()).topLeft() + QPoint(4, 4)));
        ASSERT_TRUE(pollUntil([&] { return hasKeyboard(probe); }, changeTimeout)) << "the probe window is not active";
    }
    ASSERT_TRUE(session().keys(GetParam().keys)) << session().failure().toStdString();
    const XConnection::Window dialog = waitForWindow(saveTitle);
    ASSERT_NE(dialog, 0u) << "no save dialog";
    EXPECT_TRUE(pollUntil([&] { return hasKeyboard(dialog); }, changeTimeout))
        << "the keyboard is at window " << x().inputFocus() << " (" << x().title(x().inputFocus()).toStdString()
        << "), the dialog is " << dialog;
    ASSERT_TRUE(session().keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(pollUntil([&] { return x().findWindowsTitled(saveTitle, session().process().pid()).isEmpty(); },
                          changeTimeout))
        << "Esc did not close the dialog";
}

INSTANTIATE_TEST_SUITE_P(
    QuickSequences, SaveDialogKeys,
    testing::Values(KeySequence{"ProjectorThenSave", false, {QStringLiteral("F11"), QStringLiteral("ctrl+s")}},
                    KeySequence{"SaveTwice", false, {QStringLiteral("ctrl+s"), QStringLiteral("ctrl+s")}},
                    KeySequence{"SaveFromProbeWindow", true, {QStringLiteral("ctrl+s")}}),
    [](const testing::TestParamInfo<KeySequence>& info) { return std::string(info.param.name); });

// At scale factor 3 on 1280 × 1024 each dialog is cut to the screen, so that
// its name field and buttons can be reached.
TEST_F(ToolWindowTest, EveryDialogFitsTheScreenAtScaleFactorThree)
{
    session().setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
    ASSERT_TRUE(session().launch()) << session().failure().toStdString();
    ASSERT_TRUE(session().waitForWindow(startTimeout)) << session().failure().toStdString();
    ASSERT_TRUE(pollUntil([&] { return hasKeyboard(session().window()); }, startTimeout));
    waitUntilStill(session().window());

    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+s")}));
    const XConnection::Window save = waitForWindow(saveTitle);
    ASSERT_NE(save, 0u) << "no save dialog";
    EXPECT_EQ(pixelsOff(x().frameGeometry(save), screen()), 0) << "save dialog " << text(x().frameGeometry(save));
    ASSERT_TRUE(session().keys({QStringLiteral("Escape")}));
    ASSERT_TRUE(pollUntil([&] { return x().findWindowsTitled(saveTitle, session().process().pid()).isEmpty(); },
                          changeTimeout));

    ASSERT_TRUE(session().keys({QStringLiteral("F1")}));
    const XConnection::Window keys = waitForWindow(keysTitle);
    ASSERT_NE(keys, 0u) << "no keys window";
    EXPECT_EQ(pixelsOff(x().frameGeometry(keys), screen()), 0) << "keys window " << text(x().frameGeometry(keys));
    ASSERT_TRUE(session().keys({QStringLiteral("Escape")}));

    ASSERT_TRUE(session().ctrlClick(layout::drawingArea.topLeft() * 3 + QPoint(60, 60)));
    const XConnection::Window probe = waitForWindow(probeTitle);
    ASSERT_NE(probe, 0u) << "no probe window";
    EXPECT_EQ(pixelsOff(x().frameGeometry(probe), screen()), 0) << "probe window " << text(x().frameGeometry(probe));
}

} // namespace
