#pragma once

#include <QColor>

// The colour of the ground: every bitmap starts in it, a frame clears to it,
// a hidden trace is drawn in it, and wherever no bitmap covers the drawing
// area it shows.
inline constexpr QColor groundColour{255, 255, 255};
