#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/XvfbServer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;
const QString title = QStringLiteral("Korvalis");

QProcessEnvironment displayEnvironment(const QString& displayName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The value of a key of the desktop entry's main group.
QString desktopEntry(const char* key)
{
    QFile file(QStringLiteral(KORVALIS_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = QByteArray(key) + '=';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return {};
}

// The standard 16-colour palette.
constexpr std::array<QRgb, 16> palette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Pixels that are neither fully transparent nor opaque in one of the 16 colours.
int pixelsOffPalette(const QImage& icon)
{
    int off = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const bool inPalette = std::find(palette.begin(), palette.end(), pixel & RGB_MASK) != palette.end();
            off += !(qAlpha(pixel) == 0 || (qAlpha(pixel) == 255 && inPalette));
        }
    }
    return off;
}

class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
    }

    XvfbServer server_;
    std::unique_ptr<KorvalisSession> session_;
};

// A dock ties the window to the menu entry by the window's class.
TEST_F(DesktopWindowTest, TheWindowClassIsTheOneTheDesktopEntryNames)
{
    ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    const QStringList names = session_->x().windowClass(session_->window());
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[1], desktopEntry("StartupWMClass"));
    EXPECT_EQ(names[0], QStringLiteral("korvalis"));
}

// The window carries its 16-colour picture in both of its sizes and nothing else.
TEST_F(DesktopWindowTest, TheWindowIconIsTheSixteenColourPicture)
{
    ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    const QList<QImage> icons = session_->x().windowIcons(session_->window());
    std::multiset<int> sizes;
    for (const QImage& icon : icons) {
        EXPECT_EQ(icon.width(), icon.height());
        sizes.insert(icon.width());
        EXPECT_EQ(pixelsOffPalette(icon), 0) << icon.width() << " px";
    }
    EXPECT_EQ(sizes, (std::multiset<int>{16, 32}));
}

// With the drawing area's bitmap out of reach every tick fails; the error
// box that says so leaves the main window free to close, and closing it ends
// the program.
TEST_F(DesktopWindowTest, TheMainWindowClosesWhileAnErrorBoxIsOpen)
{
    QProcessEnvironment environment = displayEnvironment(server_.displayName());
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVALIS_FAILING_BITMAP));
    ChildProcess program(QStringLiteral(KORVALIS_PROGRAM), {}, environment);
    ASSERT_TRUE(program.start(10s));
    const XConnection& x = session_->x();
    QList<XConnection::Window> windows;
    ASSERT_TRUE(pollUntil(
        [&] {
            windows = x.findWindows(title, program.pid());
            return windows.size() == 2 || !program.isRunning();
        },
        startTimeout))
        << "no error box beside the main window";
    ASSERT_EQ(windows.size(), 2);

    // The main window was mapped first: it comes first in the stacking order.
    x.requestClose(windows.first());
    ASSERT_TRUE(program.waitForExit(10s)) << "the program goes on after its window was closed";
    EXPECT_TRUE(program.exitedNormally());
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
