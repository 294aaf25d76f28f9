#pragma once

// Makes the fonts that travel with the program known to Qt, where the system
// does not provide them.
void loadBundledFonts();
