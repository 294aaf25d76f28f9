#pragma once

#include <QPoint>

#include <vector>

class Canvas;

// Draws a path of short lines on a canvas with its pen as it stands, as
// dashes of a pattern: drawn and left-out lengths in turn, logical pixels,
// running on along the path's length. A line that a dash's end falls on is
// cut there, at the nearest pixel, so every dash is as long as the pattern's
// wherever the path is steep.
class DashedLine {
public:
    DashedLine(Canvas& canvas, const std::vector<int>& pattern);

    // Starts the path, and the pattern, at this point.
    void moveTo(int x, int y);
    void lineTo(int x, int y);

private:
    struct Piece {
        bool drawn;
        double left; // the length to the end of this dash or gap
    };
    Piece pieceAt(double distance) const;

    Canvas& canvas_;
    const std::vector<int>& pattern_;
    double period_ = 0;
    double travelled_ = 0;
    QPoint position_;
};
