#include "widgets/NativeFrame.h"

// A window manager or a browser page frames a window once it is shown, and
// Qt's frame geometry then tells the frame whole.
std::optional<QMargins> NativeFrame::of(const QWidget&) { return std::nullopt; }

std::optional<QMargins> NativeFrame::beforeShown(QWidget&) { return std::nullopt; }
