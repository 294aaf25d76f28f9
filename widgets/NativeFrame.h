#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame that the system itself draws around a window's client area, in
// device pixels, as far as it stands on the screen. On Windows a window has
// its frame as soon as it exists, and the system knows its width on every
// side; Qt leaves out the borders at the left, right and bottom there, which
// Windows 10 keeps invisible but Wine draws. Where a window manager frames a
// window only once it is shown, Qt's own frame geometry tells the frame and
// these give nothing.
class NativeFrame {
public:
    // The frame of a window that has its native window already.
    static std::optional<QMargins> of(const QWidget& window);

    // The frame before the window is first shown: where the system frames a
    // window when it is made, its native window is made now.
    static std::optional<QMargins> beforeShown(QWidget& window);
};
