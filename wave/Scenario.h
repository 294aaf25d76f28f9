#pragma once

#include "wave/Setup.h"

#include <span>
#include <string_view>

namespace wave {

// Ready-made set-ups for the lesson, each as the positions of the window's
// controls. Texts are Czech, UTF-8. The window applies one as the user's
// set-up and puts both travel offsets to 0, so that the waves start in the
// relation the set-up names.

struct Scenario {
    std::string_view name;    // a menu item
    std::string_view tooltip; // what to watch, with the figures to read off
    Setup setup;              // all traces shown, running
};

std::span<const Scenario> scenarios();

} // namespace wave
