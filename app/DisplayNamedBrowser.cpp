#include "app/StartupMessages.h"

// In the browser the page is the display.
bool StartupMessages::displayNamed(Language::Kind)
{
    return true;
}
