#include "widgets/TickCatchUp.h"

// Five ticks (50 ms at 100 a second) cover the late timeouts of a busy
// machine; a longer gap is a background tab's, and is dropped.
int TickCatchUp::platformLimit() { return 5; }
