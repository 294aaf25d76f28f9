#include "HugePageImage.h"

// Where the kernel offers no huge pages on request, the bitmap is an ordinary
// one; its pixels start as zeros, as those of a fresh mapping do.
QImage hugePageImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (!image.isNull())
        image.fill(0);
    return image;
}
