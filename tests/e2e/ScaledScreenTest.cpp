// A screen at a system's scale (QT_SCALE_FACTOR here, as Windows' 125 %,
// 150 % and 200 %): where the window would not fit, the whole program is
// drawn smaller until it does, never below one device pixel for one pixel of
// the layout.
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/XvfbServer.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;

struct Scaled {
    QSize screen;
    double factor;
};

void PrintTo(const Scaled& s, std::ostream* out)
{
    *out << s.screen.width() << "x" << s.screen.height() << " at " << s.factor;
}

// The window's size on a screen, in the screen's pixels; empty when it never
// appeared.
QRect windowOn(QSize screen, double factor)
{
    XvfbServer server{screen};
    if (!server.start())
        return {};
    KorvalisSession session(QStringLiteral(KORVALIS_PROGRAM), server.displayName());
    session.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
    if (!session.launch() || !session.waitForWindow(startTimeout))
        return {};
    QThread::msleep(500);
    return session.x().frameGeometry(session.window());
}

class ScaledScreenTest : public testing::TestWithParam<Scaled> {
protected:
    // The window at no scale on a screen roomy enough: the layout's size.
    static void SetUpTestSuite() { unscaled_ = windowOn({2560, 1600}, 1).size(); }

    static inline QSize unscaled_;
};

// The whole window on the screen, at the layout's proportions (a window cut
// to the screen would scroll), and at least as large as the layout.
TEST_P(ScaledScreenTest, TheWholeWindowIsOnTheScreenWithoutScrolling)
{
    ASSERT_FALSE(unscaled_.isEmpty()) << "the window did not appear at no scale";
    const Scaled s = GetParam();
    const QRect window = windowOn(s.screen, s.factor);
    ASSERT_FALSE(window.isEmpty()) << "the window did not appear";
    EXPECT_TRUE(QRect(QPoint(0, 0), s.screen).contains(window))
        << window.x() << ", " << window.y() << ", " << window.width() << " × " << window.height();
    const double scale = double(window.width()) / unscaled_.width();
    EXPECT_NEAR(window.height(), unscaled_.height() * scale, 2) << "cut to the screen: " << window.width() << " × "
                                                                << window.height();
    EXPECT_GE(window.width(), unscaled_.width());
    const double wanted = std::min(s.factor, std::min(double(s.screen.width()) / unscaled_.width(),
                                                      double(s.screen.height()) / unscaled_.height()));
    EXPECT_GE(scale, std::max(1.0, wanted * 0.9)) << "drawn smaller than the screen needs";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledScreenTest,
                         testing::Values(Scaled{{1920, 1080}, 1}, Scaled{{1920, 1080}, 1.25}, Scaled{{1920, 1080}, 1.5},
                                         Scaled{{1920, 1080}, 2}, Scaled{{1366, 768}, 1}, Scaled{{1366, 768}, 1.25},
                                         Scaled{{1366, 768}, 1.5}, Scaled{{1366, 768}, 2}));

} // namespace
