#pragma once

#include <QPoint>

#include <vector>

class Canvas;

// Draws a path of short lines on a canvas with its pen as it stands, leaving
// out the lines that fall into the gaps of a dash pattern. The pattern (drawn
// and left-out lengths in turn, logical pixels) runs on along the path's
// length; each line is drawn or left out whole, by where its middle falls, so
// a trace of one line per column shows dashes as long as the pattern's.
class DashedLine {
public:
    DashedLine(Canvas& canvas, const std::vector<int>& pattern);

    // Starts the path, and the pattern, at this point.
    void moveTo(int x, int y);
    void lineTo(int x, int y);

private:
    bool drawnAt(double distance) const;

    Canvas& canvas_;
    const std::vector<int>& pattern_;
    double period_ = 0;
    double travelled_ = 0;
    QPoint position_;
};
