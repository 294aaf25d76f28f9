#include "app/StartupMessages.h"

// On X11 and Wayland the display comes from the environment.
bool StartupMessages::displayNamed(Language::Kind language)
{
    const bool named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
                       || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!named)
        sayNoDisplay(language);
    return named;
}
