#include "wave/DrawingArea.h"
#include "raster/Ground.h"
#include "widgets/Image.h"

#include "WidgetTestSupport.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

#include <cmath>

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

namespace {

// What the window's surface shows of the area, in device pixels: the image
// the window is put on the screen from.
QImage shownArea(QWidget& window, const Image& image)
{
    const auto* surface = static_cast<const QImage*>(window.backingStore()->paintDevice());
    const qreal ratio = surface->devicePixelRatio();
    const QRect area(image.mapTo(&window, QPoint(0, 0)) * ratio, image.size() * ratio);
    return surface->copy(area).convertToFormat(QImage::Format_RGB32);
}

// One frame as the window draws it: a clear, a trace that travels, a hidden
// trace in the ground's colour over it, and an axis; the region repainted is
// the band that the frame before and this one reach.
QRegion drawMovingFrame(Canvas& canvas, int frame)
{
    canvas.setBrushColor(groundColour);
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()));
    canvas.pen() = {2, QColor(0, 0, 255)};
    canvas.moveTo(0, 40);
    for (int x = 1; x <= 100; ++x)
        canvas.lineTo(x, 40 + static_cast<int>(std::lround(25 * std::sin((x + 7 * frame) / 6.0))));
    canvas.pen() = {2, groundColour};
    canvas.moveTo(0, 30 + frame % 20);
    canvas.lineTo(100, 50 - frame % 20);
    canvas.pen() = {1, Qt::black};
    canvas.moveTo(0, 40);
    canvas.lineTo(100, 40);
    return QRect(0, 14, 100, 54);
}

} // namespace

// Frame after frame of a moving picture, each repainting only its band,
// with painting over, a partial fill, a grab of the area and the window
// hidden and shown in between, the window's surface, from which it is put
// on the screen, shows exactly the frame drawn into a canvas of its own;
// so does the area's bitmap, read only now and then.
TEST(ImageTest, TheWindowShowsEveryFrameOfAMovingPicturePixelForPixel)
{
    QWidget window;
    window.resize(130, 110);
    auto* image = new Image(&window);
    image->setGeometry(13, 11, 100, 80);
    Canvas& canvas = image->canvas();
    Canvas reference(canvas.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    bool drawnOutsideBand = true;
    for (int frame = 0; frame < 40; ++frame) {
        // As the window does, the whole area is repainted after a frame
        // that had anything drawn outside its band.
        image->drawAndUpdate([&] {
            const QRegion band = drawMovingFrame(canvas, frame);
            return drawnOutsideBand ? QRegion(image->rect()) : band;
        });
        drawMovingFrame(reference, frame);
        drawnOutsideBand = false;
        if (frame % 9 == 4) {
            for (Canvas* c : {&canvas, &reference})
                c->paintOver([](QPainter& painter) { painter.fillRect(QRect(60, 5, 30, 8), Qt::green); });
            drawnOutsideBand = true;
        }
        if (frame % 11 == 6) {
            for (Canvas* c : {&canvas, &reference}) {
                c->setBrushColor(Qt::red);
                c->fillRect(QRect(5, 70, 20, 6));
            }
            drawnOutsideBand = true;
        }
        if (frame % 13 == 8)
            (void)image->grab();
        if (frame == 25) {
            window.hide();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(shownArea(window, *image), reference.image()) << "frame " << frame;
        if (frame % 7 == 3) {
            ASSERT_EQ(canvas.image(), reference.image()) << "the bitmap at frame " << frame;
        }
    }
    EXPECT_EQ(canvas.image(), reference.image());
}

// A widget over part of the area keeps its pixels in the window's surface
// while the frames beneath it move, and the rest of the area shows them.
TEST(ImageTest, AWidgetOverTheAreaStaysOverTheMovingPicture)
{
    QWidget window;
    window.resize(130, 110);
    auto* image = new Image(&window);
    image->setGeometry(13, 11, 100, 80);
    auto* cover = new QWidget(&window);
    cover->setGeometry(40, 30, 30, 40);
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    cover->setPalette(palette);
    cover->raise();
    Canvas& canvas = image->canvas();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QRect covered = QRect(cover->pos() - image->pos(), cover->size());
    for (int frame = 0; frame < 10; ++frame) {
        image->drawAndUpdate([&] { return drawMovingFrame(canvas, frame); });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage shown = shownArea(window, *image);
        QImage expected = canvas.image().convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).fillRect(covered, Qt::magenta);
        ASSERT_EQ(shown, expected) << "frame " << frame;
    }
}
