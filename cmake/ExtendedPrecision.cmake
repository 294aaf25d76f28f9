# The traces' arithmetic is the x87's 80-bit extended format (64-bit
# significand), `extended::Real` in wave/ExtendedReal.h. Where `long double` is
# that format (GCC and Clang on x86, MinGW-w64), Real is `long double`;
# elsewhere (WebAssembly's long double has 113 bits, MSVC's is a double) it is
# the software type `extended::SoftExtended`, which computes the same bits.
# KORVALIS_SOFT_EXTENDED=ON takes the software type on x86 too, so that the
# model and its tests run on it here.
# The check only compiles, so it answers for the target also when
# cross-compiling.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cfloat>
#include <limits>
static_assert(LDBL_MANT_DIG == 64, \"x87\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"x87\");
#if !(defined(__x86_64__) || defined(__i386__))
#error not x86
#endif
int main() { return 0; }
" KORVALIS_HAS_X87_LONG_DOUBLE)

option(KORVALIS_SOFT_EXTENDED "Compute the traces' extended precision in software also where long double is the x87's" OFF)
if(KORVALIS_SOFT_EXTENDED OR NOT KORVALIS_HAS_X87_LONG_DOUBLE)
  set(KORVALIS_EXTENDED_IN_SOFTWARE ON)
  check_cxx_source_compiles("
#ifndef __SIZEOF_INT128__
#error no 128-bit integers
#endif
int main() { return 0; }
" KORVALIS_HAS_INT128)
  if(NOT KORVALIS_HAS_INT128)
    message(FATAL_ERROR
      "Korvalis computes the x87 extended format in software where long double is not that format, "
      "and that needs the compiler's 128-bit integers (GCC or Clang); this compiler has none.")
  endif()
  message(STATUS "The traces' extended precision: in software (extended::SoftExtended)")
else()
  set(KORVALIS_EXTENDED_IN_SOFTWARE OFF)
  message(STATUS "The traces' extended precision: the x87's long double")
endif()
