#pragma once

#include <QColor>

// The colours of trace 1, trace 2 and the resulting trace.
struct TraceColours {
    QColor one;
    QColor two;
    QColor result;
};

// The colours the window starts with: blue, green and red.
inline constexpr TraceColours standardColours{QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
