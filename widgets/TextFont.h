#pragma once

#include <QFont>

// The program's one font family at a size in pixels: the window's controls
// and notes, the picture's settings lines and the envelope's legend use it.
inline QFont textFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}
