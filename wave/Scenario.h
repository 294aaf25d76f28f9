#pragma once

#include "wave/Setup.h"

#include <span>

namespace wave {

// Ready-made set-ups for the lesson, each as the positions of the window's
// controls. The window applies one as the user's set-up and puts both travel
// offsets to 0, so that the waves start in the relation the set-up names.
// Their names and what to watch in each are texts of the program's, above
// the model.

enum class ScenarioKind {
    Constructive,
    Destructive,
    Standing,
    Beats,
    DifferentAmplitudes,
    SameDirectionDifferentSpeeds,
};

struct Scenario {
    ScenarioKind kind;
    Setup setup; // all traces shown, running
};

// In the order of the menu.
std::span<const Scenario> scenarios();
const Scenario& scenario(ScenarioKind kind);

} // namespace wave
