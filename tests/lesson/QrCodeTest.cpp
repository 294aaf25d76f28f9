// The QR code of a set-up's link: read back from the painted view by
// zbarimg (zbar-tools), exactly the link, for a short link and for the
// longest one a set-up makes, on a classroom projector's screen and on a
// phone; the code's room in the view; the ways to close it; its texts.
#include "lesson/QrCode.h"
#include "lesson/QrCodeView.h"
#include "lesson/SetupFormat.h"
#include "lesson/SetupLink.h"
#include "tests/lesson/QrReadBack.h"
#include "widgets/Language.h"
#include "widgets/TextFont.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace {

struct Screen {
    const char* name;
    QSize size;
};
const Screen screens[] = {
    {"projector 1280x1024", {1280, 1024}},
    {"full HD 1920x1080", {1920, 1080}},
    {"phone upright 390x844", {390, 844}},
    {"old projector 800x600", {800, 600}},
};

class QrCodeViewTest : public ::testing::Test {
protected:
    QrCodeView& openAt(const QString& link, QSize size)
    {
        view->open(link);
        view->showNormal();
        view->resize(size);
        QCoreApplication::processEvents();
        return *view;
    }

    QWidget window;
    std::unique_ptr<QrCodeView> view = std::make_unique<QrCodeView>(window);
};

// The painted view gives exactly the link back, on every screen, the
// longest link included.
TEST_F(QrCodeViewTest, ThePaintedCodeReadsBackAsTheLink)
{
    if (!hasZbar())
        GTEST_SKIP() << "zbar-tools is not installed";
    const struct {
        const char* name;
        QString link;
    } links[] = {
        {"the start set-up", linkOf(LessonSetup{})},
        {"the longest set-up", linkOf(longestSetup())},
    };
    for (const auto& link : links)
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(link.name) + " on " + screen.name);
            QrCodeView& shown = openAt(link.link, screen.size);
            ASSERT_EQ(shown.size(), screen.size);
            ASSERT_TRUE(shown.code());
            EXPECT_EQ(readBack(shown.grab().toImage()), link.link);
            const QrCodeView::Layout layout = shown.currentLayout();
            if (screen.size == QSize(1280, 1024))
                std::cout << link.name << ": " << link.link.size() << " characters, version " << shown.code()->version()
                          << ", " << shown.code()->size() << " modules, level "
                          << "LMQH"[static_cast<int>(shown.code()->correction())] << ", " << layout.modulePixels
                          << " pixels a module, the address's text " << layout.addressPixels << " and the link's "
                          << layout.fontPixels << " pixels high at 1280x1024\n";
        }
}

// The code with its quiet zone stands inside the view, clear of the texts
// and of the close button; the texts stay inside the view, the address at
// least as large as the link; the modules are as large as a projector
// needs for reading from the back.
TEST_F(QrCodeViewTest, TheCodeKeepsItsQuietZoneClear)
{
    for (const QString& link : {linkOf(LessonSetup{}), linkOf(longestSetup())})
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.name);
            const QrCodeView::Layout layout = openAt(link, screen.size).currentLayout();
            const QRect all(QPoint(0, 0), screen.size);
            const QRect button = view->closeButton()->geometry();
            EXPECT_TRUE(all.contains(layout.code)) << layout.code.x() << "," << layout.code.y();
            for (const QRect& text : {layout.address, layout.text}) {
                EXPECT_TRUE(all.contains(text));
                EXPECT_FALSE(layout.code.intersects(text));
                EXPECT_FALSE(button.intersects(text));
            }
            EXPECT_FALSE(layout.address.intersects(layout.text));
            EXPECT_FALSE(layout.code.intersects(button));
            EXPECT_GE(layout.addressPixels, layout.fontPixels);
            // The whole link, as a painter lays it out, stands in its place;
            // only a small screen may have to cut it.
            if (screen.size.height() >= 1024)
                EXPECT_FALSE(layout.linkCut);
            QImage device(screen.size, QImage::Format_RGB32);
            QPainter painter(&device);
            painter.setFont(textFont(layout.fontPixels));
            const int laidOut = painter.boundingRect(QRect(layout.text.topLeft(), QSize(layout.text.width(), 1 << 20)),
                                                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, link)
                                    .height();
            if (layout.linkCut)
                EXPECT_LT(layout.text.height(), laidOut);
            else
                EXPECT_LE(laidOut, layout.text.height());
            EXPECT_EQ(layout.code.width(), (view->code()->size() + 2 * QrCode::quietZone) * layout.modulePixels);
            EXPECT_GE(layout.modulePixels, screen.size.height() >= 1024 ? 5 : 2);
            EXPECT_GE(layout.fontPixels, 12);
        }
}

// Esc, a click or tap anywhere, and the button each close it.
TEST_F(QrCodeViewTest, EscAClickAndTheButtonCloseIt)
{
    const struct {
        const char* name;
        std::function<void(QrCodeView&)> act;
    } ways[] = {
        {"Esc", [](QrCodeView& v) { QTest::keyClick(&v, Qt::Key_Escape); }},
        {"a click", [](QrCodeView& v) { QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, v.height() - 10)); }},
        {"the button", [](QrCodeView& v) { QTest::mouseClick(v.closeButton(), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QrCodeView& shown = openAt(linkOf(LessonSetup{}), {1280, 1024});
        ASSERT_TRUE(shown.isVisible());
        way.act(shown);
        EXPECT_FALSE(shown.isVisible());
    }
    QrCodeView& shown = openAt(linkOf(LessonSetup{}), {1280, 1024});
    QTest::mouseClick(&shown, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(shown.isVisible()) << "the right button is not a tap";
}

// The largest version at level M holds 2331 bytes; a longer text has no
// code, and the view says so and still shows the link.
TEST_F(QrCodeViewTest, ALinkTooLongForACodeIsWrittenWithAReason)
{
    const auto largest = QrCode::encode(std::string(2331, 'a'));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->version(), 40);
    EXPECT_FALSE(QrCode::encode(std::string(2332, 'a')));
    const QString tooLong = schoolAddress + QLatin1Char('#') + QString(2400, QLatin1Char('x'));
    QrCodeView& shown = openAt(tooLong, {1280, 1024});
    EXPECT_FALSE(shown.code());
    EXPECT_EQ(shown.currentLayout().code.width(), 0);
    if (hasZbar()) {
        EXPECT_EQ(readBack(shown.grab().toImage()), QString()) << "no code is painted";
    }
}

// The item's text and the sentence painted in the view, which no widget
// shows, in Czech and in English (the view's widgets are checked with the
// window's in English).
TEST(QrCodeTexts, CzechAndEnglish)
{
    const struct {
        const char* context;
        const char* czech;
        const char* english;
    } texts[] = {
        {"LessonTools", "Zobrazit odkaz jako kód &QR", "Show the link as a &QR code"},
        {"QrCodeView", "Odkaz je na kód QR příliš dlouhý:", "The link is too long for a QR code:"},
    };
    for (const auto& text : texts) {
        EXPECT_EQ(Language::translate(Language::Kind::Czech, text.context, text.czech), QString::fromUtf8(text.czech));
        EXPECT_EQ(Language::translate(Language::Kind::English, text.context, text.czech), QString::fromUtf8(text.english));
    }
}

} // namespace
