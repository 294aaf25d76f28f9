/*
 * With 0, Timer makes no TickCatchUp and starts no clock.
 */
#include "widgets/TickCatchUp.h"

int TickCatchUp::platformLimit() { return 0; }
