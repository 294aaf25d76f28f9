#pragma once

#include "AreaShot.h"

#include <cstdint>
#include <optional>

// Finds how far wave 1 has travelled, its shift, from what the drawing area
// shows: the band of trace 1 is drawn anew for each candidate shift and
// compared pixel for pixel. Wave 1 must have amplitude 60 and phase 0 and lie
// on its baseline of the merge mode "1, 2, 3"; a long wavelength, whose period
// spans more columns than the search, makes the answer unique.
class Wave1Locator {
public:
    explicit Wave1Locator(std::int32_t wavelengthSetting);

    // The one shift in [from, from + count) whose picture is that of the shot.
    std::optional<std::int32_t> shift(const AreaShot& shot, std::int32_t from, std::int32_t count) const;
    // The period of the wave in columns: the wavelength setting plus 2π.
    double period() const;

private:
    QImage band(std::int32_t shift) const;

    std::int32_t wavelengthSetting_;
};
