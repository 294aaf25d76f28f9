#pragma once

#include "wave/Traces.h"

#include <QColor>

// The colours of trace 1, trace 2 and the resulting trace.
struct TraceColours {
    QColor one;
    QColor two;
    QColor result;

    constexpr const QColor& of(wave::Trace trace) const
    {
        switch (trace) {
        case wave::Trace::One: return one;
        case wave::Trace::Two: return two;
        case wave::Trace::Result: break;
        }
        return result;
    }
};

// The colours the window starts with: blue, green and red.
inline constexpr TraceColours standardColours{QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
