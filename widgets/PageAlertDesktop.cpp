/*
 * Makes say() do nothing on a desktop, so callers need no platform check.
 */
#include "widgets/PageAlert.h"

void PageAlert::say(const QString&) {}
