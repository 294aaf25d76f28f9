#include "widgets/BundledFonts.h"

// Linux: the package depends on fonts-liberation, which fontconfig finds.
void loadBundledFonts() {}
