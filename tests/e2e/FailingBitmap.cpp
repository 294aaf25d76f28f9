// Preloaded into the program, this makes the allocation of the drawing
// area's bitmap, the area's pixels of 4 bytes each, fail as on exhausted
// memory; every other allocation goes to the C library as usual.
#include "wave/DrawingArea.h"

#include <cstddef>

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size)
{
    constexpr std::size_t bitmapBytes = std::size_t{wave::areaWidth} * wave::areaHeight * 4;
    return size == bitmapBytes ? nullptr : __libc_malloc(size);
}
