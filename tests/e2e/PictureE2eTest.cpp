// The picture tools of the real program on an X server: the clipboard as
// another program reads it, and the projector view on a 1920 x 1080 screen.
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;
using screen::silver;

class PictureOnX : public testing::Test {
protected:
    // Called by each test rather than from SetUp, because the screen size differs between them.
    void start(QSize screen = {1280, 1024})
    {
        // The server comes first: the session needs the display name of a running server.
        server_ = std::make_unique<XvfbServer>(screen);
        ASSERT_TRUE(server_->start()) << server_->failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_->displayName());
        ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    }

    // The clipboard's contents of one type, as xclip, another client, gets them.
    QByteArray clipboard(const QString& type) const
    {
        QProcess xclip;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server_->displayName());
        xclip.setProcessEnvironment(environment);
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-t"), type, QStringLiteral("-o")});
        // A timeout or a failing xclip gives an empty array, the same as no contents, so a caller
        // can simply poll until something arrives.
        if (!xclip.waitForFinished(10000) || xclip.exitCode() != 0)
            return {};
        return xclip.readAllStandardOutput();
    }

    // Members are destroyed in reverse order, so the session ends before the server it is
    // connected to.
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<KorvalisSession> session_;
};

TEST_F(PictureOnX, CtrlCPutsTheFrameOnTheScreenAndItsSettingsOnTheClipboard)
{
    // A missing xclip fails the test here instead of skipping it.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        << "xclip, which scripts/setup.sh installs, reads the clipboard";
    start();
    ASSERT_TRUE(session_->keys({QStringLiteral("ctrl+c")})) << session_->failure().toStdString();
    QByteArray text;
    // The program may fill the clipboard some time after the keys are sent. Each poll stores its
    // answer in text; after a timeout text is still empty and the comparison below fails.
    pollUntil([&] { return !(text = clipboard(QStringLiteral("UTF8_STRING"))).isEmpty(); }, 5s);
    EXPECT_EQ(QString::fromUtf8(text),
              QStringLiteral("Vlna 1: amplituda 60, vlnová délka 100, fáze 0, rychlost 0; "
                             "Vlna 2: amplituda 60, vlnová délka 100, fáze 0, rychlost 0; "
                             "směr: proti sobě; sloučit vlny: 1, 2, 3; zobrazeno: vlna 1, vlna 2, výsledná vlna"));

    const QImage copied = QImage::fromData(clipboard(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(copied.isNull());
    const QImage screen = session_->areaShot().image();
    // The copy has to be taller than the drawing area, whose picture fills its top left corner;
    // the rows below are not compared.
    ASSERT_GT(copied.height(), screen.height());
    // QImage's comparison also looks at the pixel format, so both sides are brought to RGB32
    // first.
    EXPECT_EQ(copied.copy(QRect(QPoint(0, 0), screen.size())).convertToFormat(QImage::Format_RGB32),
              screen.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureOnX, F11ShowsTheProjectorViewFullScreenAndEscClosesIt)
{
    start({1920, 1080});
    // Grabs a single pixel from the X server, so its colour is at 0, 0 of the grabbed image.
    const auto pixel = [this](QPoint at) { return session_->x().grab(QRect(at, QSize(1, 1))).pixel(0, 0); };
    ASSERT_TRUE(session_->keys({QStringLiteral("F11")})) << session_->failure().toStdString();
    // On a screen 1920 wide the columns run from 0 to 1919, so 2 and 1917 each lie two columns in
    // from their edge.
    EXPECT_TRUE(pollUntil([&] { return pixel({2, 500}) == silver && pixel({1917, 500}) == silver; }, 5s))
        << "silver bars at both sides of the screen";
    const QImage middle = session_->x().grab(QRect(0, 0, 1920, 900));
    int blue = 0;
    // Counts exact matches of the blue in the top 200 rows; each comparison adds 0 or 1.
    for (int x = 0; x < middle.width(); ++x)
        for (int y = 0; y < 200; ++y)
            blue += middle.pixel(x, y) == screen::blue;
    // The count must exceed 7084.
    EXPECT_GT(blue, 4 * 1771) << "trace 1, pens twice as wide across the whole screen";

    ASSERT_TRUE(session_->keys({QStringLiteral("Escape")})) << session_->failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return pixel({1917, 500}) != silver; }, 5s)) << "Esc closes the view";
}

} // namespace
