/*
 * Reports no width, as there is no page.
 */
#include "lesson/PageWidth.h"

std::optional<int> PageWidth::of() { return std::nullopt; }
