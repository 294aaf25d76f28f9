// The projector view on a screen of 1920 x 1080 pixels.
#include "widgets/EnterButton.h"
#include "PictureTestSupport.h"
#include "frame/FrameOverlay.h"
#include "picture/ProjectorView.h"

#include <QFileDialog>
#include <QPainter>
#include <QScreen>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Opens the view with the key a user would press and cuts the frame out of what the view paints,
// to be compared with expectedFrame, which draws the same state without the view.
class Projector : public PictureTest {
protected:
    // Gives null when F11 made no view, so a caller checks the pointer before using it. The wait
    // is an EXPECT because ASSERT_TRUE returns without a value and does not compile in a function
    // with a result.
    ProjectorView* open()
    {
        showActive();
        QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F11);
        ProjectorView* view = tools->projector();
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        return view;
    }

    // What the view shows of the frame.
    static QImage shownFrame(ProjectorView* view)
    {
        // QImage equality also compares the pixel format, so the grab has to be in RGB32 like the
        // canvas's image.
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.copy(view->currentLayout().picture);
    }
};

TEST_F(Projector, FillsTheScreenWithTheFrameScaledWithItsAspectKept)
{
    ASSERT_EQ(window->screen()->geometry(), QRect(0, 0, 1920, 1080));
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_TRUE(tools->actions().projector->isChecked());

    const ProjectorView::Layout layout = view->currentLayout();
    // The picture's height is a whole number of pixels, so the scale worked back from it can be
    // off by up to 1 / areaHeight.
    const double scale = double(layout.picture.height()) / wave::areaHeight;
    EXPECT_NEAR(layout.scale, scale, 1.0 / wave::areaHeight);
    EXPECT_NEAR(layout.picture.width(), wave::areaWidth * layout.scale, 1);
    // QRect::right() is the last column inside, hence 1919 and not 1920. An odd number of spare
    // columns leaves one bar a column wider than the other.
    EXPECT_LE(std::abs(layout.picture.left() - (1919 - layout.picture.right())), 1) << "bars of equal width";
    EXPECT_EQ(layout.band.top(), layout.picture.bottom() + 1);
    EXPECT_LE(layout.band.bottom(), 1079);
    // At 1.75 the 545 rows of the frame take about 954 of the 1080, which leaves the band some 126
    // rows at most.
    EXPECT_GT(layout.scale, 1.75);
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 500) & 0xffffff, 0xc0c0c0u);
    EXPECT_EQ(shown.pixel(1914, 500) & 0xffffff, 0xc0c0c0u);
}

// The frame at the screen's pixels is the frame drawn at the view's scale,
// not the window's bitmap enlarged: a pen of width 2 covers 2 x scale pixels.
TEST_F(Projector, DrawsTheFrameOfTheCurrentStateAtItsScaleAndFollowsEachChange)
{
    window->setup().setAmplitude(1, 30);
    frame();
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    const qreal scale = view->currentLayout().scale;
    const QRect picture = view->currentLayout().picture;
    // Draws afresh at each call, so it gives the state of that moment, while scale and picture are
    // read once. The copy brings the image to the picture's size, as images of different sizes are
    // unequal.
    const auto expected = [&] {
        return expectedFrame(TracePalette().print(), scale).copy(QRect(QPoint(0, 0), picture.size()));
    };
    EXPECT_EQ(shownFrame(view), expected());

    window->setup().setShown(wave::Trace::Two, false);
    window->setup().setPhase(2, 40);
    frame();
    EXPECT_EQ(shownFrame(view), expected()) << "the view follows at the next frame";

    tools->setPalette(TracePalette::HighContrast);
    frame();
    EXPECT_EQ(shownFrame(view), expectedFrame(TracePalette(TracePalette::HighContrast).print(), scale)
                                    .copy(QRect(QPoint(0, 0), picture.size())));
}

// An overlay that marks a box in magenta.
class BoxOverlay : public FrameOverlay {
public:
    bool isActive() const override { return active; }
    void paint(QPainter& painter, const wave::WaveState&) const override { painter.fillRect(box, QColor(255, 0, 255)); }

    bool active = false;
    const QRect box{100, 20, 40, 30};
};

// An overlay turned on shows at the next frame and is gone at the next frame
// after it is turned off, though nothing else changed.
TEST_F(Projector, AnOverlayComesAndGoesWithTheNextFrame)
{
    BoxOverlay overlay;
    window->host().addOverlay(&overlay);
    window->controls().stopStartButton->click();
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    const QRect picture = view->currentLayout().picture;
    const QImage plain = expectedFrame(TracePalette().print(), view->currentLayout().scale)
                             .copy(QRect(QPoint(0, 0), picture.size()));
    const QPoint inBox = (QPointF(overlay.box.center()) * view->currentLayout().scale).toPoint();
    for (const bool active : {true, false, true, false}) {
        SCOPED_TRACE(active);
        overlay.active = active;
        frame();
        const QImage shown = shownFrame(view);
        EXPECT_EQ(shown.pixel(inBox) & 0xffffff, active ? 0xff00ffu : plain.pixel(inBox) & 0xffffff);
        if (!active) {
            EXPECT_EQ(shown, plain);
        }
    }
}

TEST_F(Projector, TheWindowsKeysWorkInItAndEscOrF11CloseIt)
{
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(window->setup().isShown(wave::Trace::One));
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(window->controls().stopStartButton->text(), QStringLiteral("Start"));

    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    // Triggering a checkable action toggles it, so Esc has to uncheck it for the next F11 to open
    // the view again.
    EXPECT_FALSE(tools->actions().projector->isChecked());

    // The test goes on with the first pointer, so it needs this F11 to show the same view object
    // again.
    open();
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_F11);
    EXPECT_FALSE(view->isVisible());
}

// A held key repeats. The repeats of F11 leave the view open and those of F1
// the keys window that the first press opened, while a held Ctrl+Right steps
// at each repeat. When the view closes, the window has the keyboard again,
// which no window manager may hand it.
TEST_F(Projector, AHeldKeyDoesItsCommandOnceButAHeldStepRepeats)
{
    window->setup().setSpeed(1, 3);
    frame();
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const auto repeat = [view](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (int i = 0; i < 3; ++i)
            QTest::simulateEvent(view, true, key, modifiers, QString(), true);
    };
    repeat(Qt::Key_F11);
    EXPECT_TRUE(view->isVisible()) << "a repeat of F11 closed the view";

    QTest::keyPress(view, Qt::Key_F1);
    QDialog* keys = tools->keysDialog();
    ASSERT_NE(keys, nullptr);
    repeat(Qt::Key_F1);
    EXPECT_EQ(tools->keysDialog(), keys) << "a repeat of F1 made the keys window anew";
    QTest::keyRelease(view, Qt::Key_F1);
    keys->close();

    const std::int32_t shift = state.shift1;
    repeat(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NE(state.shift1, shift) << "the held step did not step";

    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 5000))
        << "the keyboard did not go back to the window";
}

// The view's size follows its screen; at the new size no pixel of the larger
// picture is left in the bars, though the state, and so the frame, is the same.
TEST_F(Projector, AfterTheScreenShrinksTheWholeViewIsPaintedAnew)
{
    window->controls().wave1.amplitude->setValue(100);
    window->controls().wave2.amplitude->setValue(100);
    frame();
    ProjectorView* view = open();
    ASSERT_NE(view, nullptr);
    frame();
    QCoreApplication::processEvents();

    view->setGeometry(0, 0, 1024, 768);
    QTest::qWait(50);
    frame();
    QTest::qWait(50);
    ASSERT_EQ(view->size(), QSize(1024, 768));
    const ProjectorView::Layout layout = view->currentLayout();
    // Read from the screen, because view->grab() would render the widget anew and could not show
    // pixels left over from the larger picture.
    const QImage shown = view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shown.height(), 768);
    // A QRegion is walked as rectangles that do not overlap, so no pixel is counted twice.
    const QRegion bars = QRegion(0, 0, 1024, 768) - layout.picture - layout.band;
    int stale = 0;
    for (const QRect& bar : bars)
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                stale += (shown.pixel(x, y) & 0xffffff) != 0xc0c0c0u;
    EXPECT_EQ(stale, 0) << "pixels of the bars that are not silver";
}

// F11 and Ctrl+S in quick succession: the dialog belongs to the view in
// front, though the view is not active yet, and takes the keyboard.
TEST_F(Projector, TheSaveDialogOpensInFrontOfTheViewWithTheKeyboard)
{
    showActive();
    // Both actions are triggered without a wait between them, unlike in open(), so that the dialog
    // is made before the view has become active.
    tools->actions().projector->trigger();
    tools->actions().save->trigger();
    QFileDialog* dialog = tools->saveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), tools->projector());
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));

    tools->actions().save->trigger();
    EXPECT_EQ(tools->saveDialog(), dialog) << "a second Ctrl+S keeps the one dialog";
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->reject();
}

} // namespace
