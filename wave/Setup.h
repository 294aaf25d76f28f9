#pragma once

#include "wave/Motion.h"
#include "wave/Traces.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace wave {

// The range of one control: both ends belong to it.
struct ControlRange {
    std::int32_t minimum;
    std::int32_t maximum;

    constexpr bool contains(std::int32_t value) const { return value >= minimum && value <= maximum; }
};

inline constexpr ControlRange amplitudeRange{0, 100};   // pixel rows
inline constexpr ControlRange wavelengthRange{1, 1500}; // the divisor is the setting / 10
inline constexpr ControlRange phaseRange{0, 100};       // eighths of a radian
inline constexpr ControlRange speedRange{0, 60};        // pixel columns per tick
inline constexpr ControlRange directionRange{towardsEachOther, sameDirection};
inline constexpr ControlRange baselinesRange{0, 2}; // 0 "1, 2, 3", 1 "1+2, 3", 2 "1+2+3"

inline constexpr std::int32_t startAmplitude = 60;
inline constexpr std::int32_t startWavelength = 100;

// The positions of one wave's bars.
struct WaveSettings {
    std::int32_t amplitude = amplitudeRange.minimum;
    std::int32_t wavelength = wavelengthRange.minimum;
    std::int32_t phase = phaseRange.minimum;
    std::int32_t speed = speedRange.minimum;

    friend bool operator==(const WaveSettings&, const WaveSettings&) = default;
};

// Everything a user sets in the window, as plain values: both waves' bars,
// the direction and baselines groups, the visibility boxes and whether the
// waves move. The travel offsets are not among them: no control sets them.
struct Setup {
    WaveSettings wave1;
    WaveSettings wave2;
    std::int32_t direction = towardsEachOther;
    std::int32_t baselines = 0;
    std::array<bool, 3> shown{true, true, true}; // by Trace
    bool running = true;

    bool isShown(Trace trace) const { return shown[static_cast<std::size_t>(trace)]; }
    friend bool operator==(const Setup&, const Setup&) = default;
};

// The set-up the window starts with.
inline constexpr Setup startSetup{
    {startAmplitude, startWavelength, 0, 0}, {startAmplitude, startWavelength, 0, 0}, towardsEachOther, 0,
    {true, true, true},                      true};

// Whether every value lies in its control's range.
constexpr bool isValid(const WaveSettings& w)
{
    return amplitudeRange.contains(w.amplitude) && wavelengthRange.contains(w.wavelength) &&
           phaseRange.contains(w.phase) && speedRange.contains(w.speed);
}

constexpr bool isValid(const Setup& s)
{
    return isValid(s.wave1) && isValid(s.wave2) && directionRange.contains(s.direction) &&
           baselinesRange.contains(s.baselines);
}

} // namespace wave
