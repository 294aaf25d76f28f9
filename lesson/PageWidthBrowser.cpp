/*
 * Asks the browser afresh on each call, so a resized page is noticed.
 */
#include "lesson/PageWidth.h"

#include <emscripten/val.h>

std::optional<int> PageWidth::of()
{
    return emscripten::val::global("window")["innerWidth"].as<int>();
}
