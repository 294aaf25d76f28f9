#pragma once

#include "wave/Setup.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a frame reads from the window's controls. A frame asks at the moment
// it needs a value and keeps nothing, so a change shows in the next frame.
class FrameSettings {
public:
    virtual ~FrameSettings() = default;
    virtual wave::WaveSettings wave1() const = 0;
    virtual wave::WaveSettings wave2() const = 0;
    virtual bool isShown(wave::Trace trace) const = 0;
};

// Settings held as plain values, for frames drawn away from the window.
struct FixedSettings : FrameSettings {
    explicit FixedSettings(const wave::Setup& setup)
        : FixedSettings(setup.wave1, setup.wave2, setup.shown)
    {
    }
    FixedSettings(wave::WaveSettings one, wave::WaveSettings two, std::array<bool, 3> shownTraces = {true, true, true})
        : one(one)
        , two(two)
        , shown(shownTraces)
    {
    }

    wave::WaveSettings wave1() const override { return one; }
    wave::WaveSettings wave2() const override { return two; }
    bool isShown(wave::Trace trace) const override { return shown[static_cast<std::size_t>(trace)]; }

    wave::WaveSettings one;
    wave::WaveSettings two;
    std::array<bool, 3> shown;
};
