/*
 * The desktop answer: the program does not run in a web page.
 */
#include "picture/BrowserKeys.h"

bool BrowserKeys::inPage() { return false; }
