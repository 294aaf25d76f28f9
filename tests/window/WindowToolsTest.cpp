// The places where tools hook into the main window: the drawing area's
// context menu, the menu bar, overlays over each frame, and the signal after
// each frame.
#include "frame/FrameOverlay.h"
#include "tests/support/WindowTest.h"
#include "window/WindowLayout.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Tools = WindowTest;

// A filled square at the top left corner of the area.
class SquareOverlay : public FrameOverlay {
public:
    bool isActive() const override { return active; }
    void paint(QPainter& painter, const wave::WaveState&) const override
    {
        // Covers x and y from 0 to 3, so pixel (1, 1) lies inside and reads 0x010203, while (5, 1)
        // lies outside and keeps the ground.
        painter.fillRect(QRect(0, 0, 4, 4), QColor(1, 2, 3));
    }
    bool active = false;
};

TEST_F(Tools, TheMenuOpensFromTheAreaAndTheKeysOnlyWithActions)
{
    showActive();
    QMenu* menu = window->host().contextMenu();
    window->host().openContextMenu({10, 10});
    EXPECT_FALSE(menu->isVisible()) << "an empty menu does not open";

    menu->addAction(QStringLiteral("Zkouška"));
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"right click",
         [&] {
             QContextMenuEvent click(QContextMenuEvent::Mouse, {30, 40}, window->drawingArea()->mapToGlobal(QPoint(30, 40)));
             QApplication::sendEvent(window->drawingArea(), &click);
         }},
        {"Shift+F10", [&] { QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F10, Qt::ShiftModifier); }},
        {"Menu key", [&] { QTest::keyClick(window->controls().speed1Bar, Qt::Key_Menu); }},
    };
    for (const auto& way : ways) {
        way.open();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << way.how;
        menu->hide();
    }
}

TEST_F(Tools, AnOverlayDrawsOverTheFrameOnlyWhileActive)
{
    SquareOverlay overlay;
    window->host().addOverlay(&overlay);
    QSignalSpy drawn(&window->host(), &ToolHost::frameShown);
    frame();
    EXPECT_EQ(pixel(1, 1), 0xffffffu);
    overlay.active = true;
    frame();
    EXPECT_EQ(pixel(1, 1), 0x010203u);
    EXPECT_EQ(pixel(5, 1), 0xffffffu);
    overlay.active = false;
    frame();
    EXPECT_EQ(pixel(1, 1), 0xffffffu) << "the next frame is drawn without it, though nothing else changed";
    EXPECT_EQ(drawn.count(), 3);
}

// The menu bar stands above the client area, which keeps its size and its
// controls their places: the window grows by the bar's height alone, and
// the bar's own texts fit its height.
TEST_F(Tools, TheMenuBarStandsAboveTheClientAreaAndTheWindowGrowsByIt)
{
    showActive();
    const QMenuBar* bar = window->host().menuBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), layout::menuBarHeight));
    EXPECT_LE(bar->sizeHint().height(), layout::menuBarHeight) << "the bar's texts fit its height";
    EXPECT_EQ(window->client()->mapTo(window.get(), QPoint(0, 0)), layout::clientInWindow);
    EXPECT_EQ(window->size(), window->client()->size() + QSize(0, layout::menuBarHeight)) << "no scroll bars";
    const QSize frame = window->frameGeometry().size() - window->size();
    EXPECT_EQ(window->frameGeometry().size(), layout::windowOnScreen.size() + QSize(0, layout::menuBarHeight))
        << "the frame is " << frame.width() << " × " << frame.height();
    EXPECT_EQ(window->drawingArea()->mapTo(window->client(), QPoint(0, 0)), layout::drawingArea.topLeft());
}

} // namespace
