#include "app/StartupMessages.h"

// Windows always has its desktop; no variable names it.
bool StartupMessages::displayNamed(Language::Kind)
{
    return true;
}
