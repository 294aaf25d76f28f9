#pragma once

#include <cstdint>

namespace extended {

// A double's bits and back, as std::bit_cast gives them; the builtin serves
// standard libraries that lack std::bit_cast (libc++ before 14).
constexpr std::uint64_t bitsOf(double d) { return __builtin_bit_cast(std::uint64_t, d); }
constexpr double doubleOf(std::uint64_t bits) { return __builtin_bit_cast(double, bits); }

} // namespace extended
