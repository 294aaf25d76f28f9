#pragma once

// The process's resident set size in kilobytes (VmRSS of /proc/self/status),
// or -1 where it cannot be read.
long residentKilobytes();
