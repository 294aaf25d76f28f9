# The wave arithmetic needs the 80-bit x87 extended format (64-bit significand)
# as `long double`. Stop at configure time with a clear message where it is not.
# The check only compiles, so it answers for the target also when
# cross-compiling (MinGW-w64 keeps the x87 format; MSVC's long double is a
# double and fails here).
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
if(NOT KORVALIS_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "Korvalis needs `long double` in the x87 80-bit extended format "
    "(64-bit significand, LDBL_MANT_DIG == 64), as GCC and Clang give on "
    "x86-64 Linux and MinGW-w64 gives on Windows. "
    "This compiler or target does not provide it.")
endif()
