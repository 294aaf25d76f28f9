/*
 * Checks that an Image owns one canvas of its own size and that drawing on it reaches the screen
 * as a single merged repaint. An event filter counts the paint events while the test controls when
 * the event loop runs.
 */
#include "wave/DrawingArea.h"
#include "raster/Ground.h"
#include "widgets/Image.h"

#include "WidgetTestSupport.h"

#include <QCoreApplication>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // painting.
        return false;
    }
};

} // namespace

TEST(ImageTest, TheCanvasIsMadeOnceAtTheWidgetsSizeWhite)
{
    Image image;
    // The size is set before the first canvas() call, as the canvas takes the widget's size.
    image.setGeometry(8, 72, wave::areaWidth, wave::areaHeight);
    Canvas& canvas = image.canvas();
    EXPECT_EQ(&image.canvas(), &canvas);
    EXPECT_EQ(canvas.size(), QSize(wave::areaWidth, wave::areaHeight));
    EXPECT_EQ(canvas.image().pixelColor(992, 544), groundColour);
}

TEST(ImageTest, AFrameOfManyLinesReachesTheScreenInOneRepaint)
{
    QWidget window;
    window.resize(120, 100);
    auto* image = new Image(&window);
    image->setGeometry(10, 10, 100, 80);
    Canvas& canvas = image->canvas();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Paints left over from showing the window are handled before the counter is installed.
    QCoreApplication::processEvents();
    PaintCounter counter;
    image->installEventFilter(&counter);

    canvas.pen().color = QColor(255, 0, 0);
    canvas.pen().width = 2;
    canvas.moveTo(0, 40);
    for (int x = 0; x <= 100; ++x)
        canvas.lineTo(x, 40 + (x % 7) * 5);
    // All 101 lineTo calls ran without the event loop, so nothing may have been painted yet.
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    // A second pass would catch a further repaint queued during the first.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // QImage treats different formats as unequal, hence the conversion.
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.image());
}
