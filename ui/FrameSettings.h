#pragma once

#include "Traces.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The positions of one wave's bars: amplitude, wavelength setting and phase
// setting.
struct WaveSettings {
    std::int32_t amplitude = 0;
    std::int32_t wavelength = 1;
    std::int32_t phase = 0;

    friend bool operator==(const WaveSettings&, const WaveSettings&) = default;
};

// What a frame reads from the window's controls. A frame asks at the moment
// it needs a value and keeps nothing, so a change shows in the next frame.
class FrameSettings {
public:
    virtual ~FrameSettings() = default;
    virtual WaveSettings wave1() const = 0;
    virtual WaveSettings wave2() const = 0;
    virtual bool isShown(wave::Trace trace) const = 0;
};

// Settings held as plain values, for frames drawn away from the window.
struct FixedSettings : FrameSettings {
    FixedSettings(WaveSettings one, WaveSettings two, std::array<bool, 3> shownTraces = {true, true, true})
        : one(one)
        , two(two)
        , shown(shownTraces)
    {
    }

    WaveSettings wave1() const override { return one; }
    WaveSettings wave2() const override { return two; }
    bool isShown(wave::Trace trace) const override { return shown[static_cast<std::size_t>(trace)]; }

    WaveSettings one;
    WaveSettings two;
    std::array<bool, 3> shown;
};
