#pragma once

#include <QImage>
#include <QSize>

// A bitmap in memory that the kernel may back with 2 MiB pages where it
// offers them on request (transparent huge pages in "madvise" mode, Debian's
// default). A frame is drawn into its bitmap and copied out at every tick;
// with huge pages the whole bitmap takes one or a few TLB entries instead of
// hundreds, and is faulted in at a few faults instead of one per 4 KiB.
// Null, as a QImage that cannot be had is, when the size is invalid or the
// memory cannot be mapped. The pixels start as zeros.
QImage hugePageImage(QSize size, QImage::Format format);
