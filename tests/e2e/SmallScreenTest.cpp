#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;
constexpr auto changeTimeout = 5s;

// The colours of the motion panel's bevel: a white line along its top, a grey
// one along its bottom.
using layout::motionPanel;
constexpr QRgb bevelLight = 0xffffffff;
constexpr QRgb bevelShadow = 0xff9f9f9f;
// The Stop button's centre within the panel.
constexpr QPoint stopInPanel = layout::stopStartButton.center();

// The row of the window's picture that shows the motion panel's bottom edge,
// the panel standing at its usual left; -1 while it is not in view.
int motionPanelBottom(const QImage& window)
{
    const int left = motionPanel.left() + 1;
    const int right = motionPanel.right() - 1;
    if (window.width() <= right)
        return -1;
    for (int bottom = motionPanel.height() - 1; bottom < window.height(); ++bottom) {
        const int top = bottom - motionPanel.height() + 1;
        bool edges = true;
        for (int x = left; edges && x <= right; ++x)
            edges = window.pixel(x, bottom) == bevelShadow && window.pixel(x, top) == bevelLight;
        if (edges)
            return bottom;
    }
    return -1;
}

enum class Desktop { Bare, WindowManager };

const char* nameOf(Desktop desktop)
{
    return desktop == Desktop::Bare ? "Bare" : "WindowManager";
}

void PrintTo(Desktop desktop, std::ostream* out)
{
    *out << nameOf(desktop);
}

// A screen of 800 × 600, smaller than the window's layout, with or without
// a window manager that frames the window with a title bar.
class SmallScreenTest : public testing::TestWithParam<Desktop> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
        if (GetParam() == Desktop::WindowManager)
            startWindowManager();
    }

    void startWindowManager()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not installed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server_.displayName());
        windowManager_ = std::make_unique<ChildProcess>(openbox, QStringList{QStringLiteral("--sm-disable")}, environment);
        ASSERT_TRUE(windowManager_->start(5s));
        ASSERT_TRUE(pollUntil([&] { return session_->x().hasWindowManager(); }, startTimeout))
            << "openbox did not take the screen";
    }

    KorvalisSession& session() { return *session_; }

private:
    XvfbServer server_{QSize(800, 600)};
    std::unique_ptr<KorvalisSession> session_;
    std::unique_ptr<ChildProcess> windowManager_;
};

TEST_P(SmallScreenTest, TheWindowFitsTheScreenAndScrollsToTheMotionPanel)
{
    ASSERT_TRUE(session().launch()) << session().failure().toStdString();
    ASSERT_TRUE(session().waitForWindow(startTimeout)) << session().failure().toStdString();
    const XConnection& x = session().x();
    const QRect screen(QPoint(0, 0), x.screenSize());
    // A window manager frames the window a moment after it appears.
    const auto fits = [&] { return screen.contains(x.frameGeometry(session().window())); };
    EXPECT_TRUE(pollUntil(fits, changeTimeout)) << "the frame stands at " << x.frameGeometry(session().window()).x()
                                                << ", " << x.frameGeometry(session().window()).y() << " with size "
                                                << x.frameGeometry(session().window()).width() << " × "
                                                << x.frameGeometry(session().window()).height();
    QThread::msleep(300);
    EXPECT_TRUE(fits()) << "the frame stays on the screen";

    ASSERT_EQ(motionPanelBottom(session().clientShot()), -1) << "the panel shows before any scrolling";
    ASSERT_TRUE(session().scroll(QPoint(400, 300), 10)) << session().failure().toStdString();
    int bottom = -1;
    ASSERT_TRUE(pollUntil(
        [&] {
            bottom = motionPanelBottom(session().clientShot());
            return bottom >= 0;
        },
        changeTimeout))
        << "the motion panel never came into view";

    // Its controls answer where they now show: Stop turns into Start and back.
    const QPoint panelTopLeft(motionPanel.left(), bottom - motionPanel.height() + 1);
    const QRect stopButton(panelTopLeft + stopInPanel - QPoint(20, 10), QSize(40, 20));
    ASSERT_TRUE(session().click(panelTopLeft + stopInPanel)) << session().failure().toStdString();
    QThread::msleep(300);
    const QImage start = session().shot(stopButton);
    ASSERT_TRUE(session().click(panelTopLeft + stopInPanel)) << session().failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return session().shot(stopButton) != start; }, changeTimeout))
        << "the Stop button did not answer";
}

INSTANTIATE_TEST_SUITE_P(Desktops, SmallScreenTest, testing::Values(Desktop::Bare, Desktop::WindowManager),
                         [](const testing::TestParamInfo<Desktop>& info) { return nameOf(info.param); });

} // namespace
