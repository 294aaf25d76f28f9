// Preloaded into the program, this makes the allocation of the drawing
// area's bitmap, 993 × 545 pixels of 4 bytes, fail as on exhausted memory;
// every other allocation goes to the C library as usual.
#include <cstddef>

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size)
{
    constexpr std::size_t bitmapBytes = std::size_t{993} * 545 * 4;
    return size == bitmapBytes ? nullptr : __libc_malloc(size);
}
