#pragma once

#include "raster/Raster.h"

#include <cstdint>

// A line between two pixels as the steps of its major axis, the end pixel
// left out: step k (0 <= k < length) lies at k along the major axis and at
// m(k) = floor((2·k·rise + length) / (2·length)), k·rise/length rounded, across
// it. The pen covers `thickness` pixels from there towards growing
// coordinates across the major axis. Steps of equal m(k) make one rectangle,
// which is filled whole.
class StepLine {
public:
    StepLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int thickness);

    void draw(Raster& raster, QRgb colour) const;

private:
    struct Run {
        std::int64_t from; // first step
        std::int64_t to;   // one past the last
        std::int64_t offset;
    };

    // Inline: a run of three numbers handed to a call goes through memory,
    // and reading it back as a whole stalls on every run.
    inline void fillRun(Raster& raster, const Run& run, QRgb colour) const;

    bool xMajor_;
    std::int64_t major0_;
    int majorStep_;
    std::int64_t length_;
    std::int64_t minor0_;
    int minorStep_;
    std::int64_t rise_;
    int thickness_;
};
