// A tool that reaches past the host into the window's controls.
#include "window/ToolHost.h"
#include "window/WindowControls.h"
