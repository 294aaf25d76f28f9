/*
 * A source file in newlayer whose include depends on the wave folder.
 */
#include "wave/Known.h"

int newLayer() { return 0; }
