#include "app/ParentConsole.h"

#include <windows.h>

#include <cstdio>
#include <io.h>

namespace {

bool hasStream(std::FILE* stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

} // namespace

// Streams that are redirected to a file or a pipe stay as they are; the
// others are opened on the console of the process that started the program.
void useParentConsole()
{
    if (hasStream(stdout) && hasStream(stderr))
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!hasStream(stdout))
        std::freopen("CONOUT$", "w", stdout);
    if (!hasStream(stderr))
        std::freopen("CONOUT$", "w", stderr);
}
