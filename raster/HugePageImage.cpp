#include "raster/HugePageImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

// One mapping, aligned to a huge page, that the image's last copy unmaps.
struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info)
{
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// Maps `bytes` at a huge-page boundary: a huge page more is mapped, and what
// lies before the boundary and after the end is given back at once.
void* mapAligned(std::size_t bytes)
{
    const std::size_t length = bytes + hugePage;
    void* raw = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (base + hugePage - 1) & ~(hugePage - 1);
    const std::size_t lead = aligned - base;
    if (lead > 0)
        munmap(raw, lead);
    if (const std::size_t tail = length - lead - bytes; tail > 0)
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

QImage hugePageImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.width() <= 0 || size.height() <= 0 || depth <= 0)
        return {};
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<qsizetype>::max());
    const std::size_t bytesPerLine = (static_cast<std::size_t>(size.width()) * depth + 31) / 32 * 4;
    if (bytesPerLine > limit / static_cast<std::size_t>(size.height()))
        return {};
    const std::size_t page = static_cast<std::size_t>(getpagesize());
    const std::size_t bytes = (bytesPerLine * static_cast<std::size_t>(size.height()) + page - 1) / page * page;
    if (bytes > limit - hugePage)
        return {};
    void* memory = mapAligned(bytes);
    if (!memory)
        return {};
    // Advice only: without huge pages the bitmap works the same in small ones.
    madvise(memory, bytes, MADV_HUGEPAGE);
    auto* mapping = new Mapping{memory, bytes};
    QImage image(static_cast<uchar*>(memory), size.width(), size.height(), static_cast<qsizetype>(bytesPerLine),
                 format, unmap, mapping);
    if (image.isNull())
        unmap(mapping);
    return image;
}
