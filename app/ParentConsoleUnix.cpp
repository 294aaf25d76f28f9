#include "app/ParentConsole.h"

// On Linux the standard streams are those of the terminal already.
void useParentConsole() {}
