#pragma once

#include <QByteArray>

class FramePicture;

// A picture as an SVG document: each shown trace one polyline through its
// rows, cut off at the edges of the drawing area, the axes as bands one pixel
// high on whole pixels, the active overlays as an image over them, and the
// settings line as text in the strip under the area. The title and the
// description name the picture, its settings and the program.
class SvgPicture {
public:
    // The document, or an empty array when there was no memory for it.
    static QByteArray document(const FramePicture& picture);
};
