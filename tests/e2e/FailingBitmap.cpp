// Preloaded into the program, this makes the mapping of the drawing area's
// bitmap, the area's pixels of 4 bytes each, fail as on exhausted memory: the
// bitmap is mapped in whole pages with a huge page more, to align it. Every
// other mapping goes to the C library as usual.
#include "wave/DrawingArea.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset)
{
    constexpr std::size_t page = 4096;
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    constexpr std::size_t bitmapBytes = std::size_t{wave::areaWidth} * wave::areaHeight * 4;
    constexpr std::size_t bitmapMapping = (bitmapBytes + page - 1) / page * page + hugePage;
    if (length == bitmapMapping) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    using Mmap = void* (*)(void*, std::size_t, int, int, int, off_t);
    static const auto next = reinterpret_cast<Mmap>(dlsym(RTLD_NEXT, "mmap"));
    return next(address, length, protection, flags, fd, offset);
}
