#include "app/StartupMessages.h"

#include <cstdio>

// On X11 and Wayland the display comes from the environment.
bool StartupMessages::displayNamed()
{
    const bool named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
                       || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!named)
        std::fputs(noDisplay, stderr);
    return named;
}
