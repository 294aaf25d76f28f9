#pragma once

#include "wave/ExtendedReal.h"

#include <cstring>
#include <type_traits>

// A long double of the tests as the traces' number. The tests' constants
// have at most 64 significant bits, so each is the sum of two doubles, which
// convert exactly, whatever the traces' number is.
inline extended::Real real(long double v)
{
    const double high = static_cast<double>(v);
    const double low = static_cast<double>(v - high);
    return extended::Real(high) + extended::Real(low);
}

// Between the software type and the x87's long double, bit for bit: for the
// tests that run only where long double is the x87 format.
inline long double hardwareOf(extended::SoftExtended v)
{
    long double h = 0;
    std::memcpy(&h, &v, 10);
    return h;
}

inline extended::SoftExtended softOf(long double v)
{
    extended::SoftExtended s;
    std::memcpy(static_cast<void*>(&s), &v, 10);
    return s;
}

// The traces' number as the x87's long double, for comparisons with the C
// library.
inline long double hardwareOf(long double v) { return v; }
