#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

// Finds how far wave 1 has travelled, its shift, from what the drawing area
// shows at a scale factor. The middle of trace 1 in each column of the shot
// is matched against the rows of the wave code for each candidate shift; the
// shift whose rows the trace follows best, give or take a constant row, is
// the answer, to a fraction of a column between the best whole shift and its
// neighbours. Where a way of drawing the line puts it part of a column aside,
// every shift found is off by as much, and the difference of two shifts is
// not; so the match holds for any way of drawing. Wave 1 must have amplitude
// 60 and phase 0 and lie on its baseline of the merge mode "1, 2, 3"; a long
// wavelength, whose period spans more columns than the search, makes the
// answer unique.
class Wave1Locator {
public:
    Wave1Locator(std::int32_t wavelengthSetting, double scale);

    // The best shift in [from, from + count) for a shot of the drawing area
    // in device pixels; none if trace 1 cannot be seen in it.
    std::optional<double> shift(const QImage& area, std::int32_t from, std::int32_t count) const;
    // The period of the wave in columns: the wavelength setting plus 2π.
    double period() const;

private:
    // The middle row of trace 1 in each logical column, in logical rows;
    // negative where the column shows none of it.
    std::vector<double> middles(const QImage& area) const;
    // The middle of the segment from column x to x + 1 at shift 0, plus the shift.
    double idealMiddle(std::int32_t x) const;

    std::int32_t wavelengthSetting_;
    double scale_;
};
