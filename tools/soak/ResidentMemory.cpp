/*
 * Scans the process's status text for the line that starts with VmRSS: and returns the number that
 * follows, in kilobytes.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(6));
        long kilobytes = -1;
        fields >> kilobytes;
        return kilobytes;
    }
    return -1;
}
