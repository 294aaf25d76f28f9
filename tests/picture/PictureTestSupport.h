#pragma once

#include "raster/Canvas.h"
#include "wave/DrawingArea.h"
#include "frame/Frame.h"
#include "picture/PictureTools.h"
#include "tests/support/WindowTest.h"

#include <QImage>

// The window with its picture tools, the timer off as in WindowTest.
class PictureTest : public WindowTest {
protected:
    PictureTest()
        : tools(&install<PictureTools>())
    {
    }
    // The window with the tools of the list instead, the first of them the picture tools.
    explicit PictureTest(const std::vector<ToolHost::Maker>& list)
    {
        window->host().install(list);
        tools = &window->host().tool<PictureTools>();
    }

    // The frame of the window's state and bars drawn away from the window.
    QImage expectedFrame(const TraceStyle& style, qreal ratio = 1) const
    {
        Canvas canvas(QSize(wave::areaWidth, wave::areaHeight), ratio);
        FramePicture(PictureSnapshot::of(window->host()), style).draw(canvas);
        return canvas.image();
    }

    PictureTools* tools = nullptr;
};

// The part of an image above a given device row, for comparing a picture with
// its strip against the frame.
inline QImage top(const QImage& image, int height)
{
    return image.copy(0, 0, image.width(), height).convertToFormat(QImage::Format_RGB32);
}
