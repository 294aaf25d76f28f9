/*
 * Reads the process's memory use from the kernel's status file and from the allocator in use.
 */
#include "ResidentMemory.h"

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

// AddressSanitizer's count, present only in a sanitizer build.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0)
            continue;
        // From "VmRSS:   5120 kB" this reads 5120 and stops at the unit.
        std::istringstream fields(line.substr(6));
        long kilobytes = -1;
        fields >> kilobytes;
        return kilobytes;
    }
    return -1;
}

long heapKilobytes()
{
    // A weak function that nothing defines has a null address, so this tells the builds apart at
    // run time.
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
    // Large blocks mapped on their own are counted apart from the arena, so both are added.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}
