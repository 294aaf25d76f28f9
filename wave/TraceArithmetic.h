#pragma once

#include "wave/ExtendedMath.h"

#include <cstdint>

namespace wave {

// A trace's arithmetic, written once for both kinds of the x87 format: the
// model uses extended::Real; the tests set the software type beside the x87.

// (x + shift) / div + phase, every step rounded to extended precision.
template <typename R>
R argumentIn(std::int32_t x, std::int32_t shift, double div, double phase)
{
    const R s = extended::wrapAdd(x, shift);
    return s / R(div) + R(phase);
}

// sin(argument) * amplitude, before it is truncated to a row.
template <typename R>
R deflectionIn(std::int32_t x, std::int32_t shift, std::int32_t amplitude, double div, double phase)
{
    return extended::sin(argumentIn<R>(x, shift, div, phase)) * R(amplitude);
}

} // namespace wave
