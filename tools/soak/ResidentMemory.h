#pragma once

// The process's resident set size in kilobytes (VmRSS of /proc/self/status),
// or -1 where it cannot be read.
long residentKilobytes();

// The heap the program holds, in kilobytes: what AddressSanitizer counts as
// allocated (freed memory in its quarantine not included) in a sanitizer
// build, else what the C library's allocator has handed out and not been
// given back. Unlike the resident size it does not hold on to the pages of
// freed memory, so it grows only with memory that is kept.
long heapKilobytes();
