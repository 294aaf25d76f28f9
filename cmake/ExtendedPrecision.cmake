# The wave arithmetic needs the 80-bit x87 extended format (64-bit significand)
# as `long double`. Stop at configure time with a clear message where it is not.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"x87\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"x87\");
#if !(defined(__x86_64__) || defined(__i386__))
#error not x86
#endif
int main() { return 0; }
" KORVALIS_HAS_X87_LONG_DOUBLE)
if(NOT KORVALIS_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "Korvalis needs `long double` in the x87 80-bit extended format "
    "(64-bit significand), as GCC and Clang give on x86-64. "
    "This compiler or target does not provide it.")
endif()
