#include "wave/Scenario.h"

#include <array>

namespace wave {

namespace {

// In merge mode 0 the sum has 133 rows below its baseline and trace 1 has 67
// above its own; mode 1 puts both waves on row 90, where those that travel
// towards each other are seen to pass through each other.
constexpr std::array<Scenario, 6> table{{
    {ScenarioKind::Constructive, {{60, 300, 0, 2}, {60, 300, 0, 2}, sameDirection, 0}},
    // Phase 25/8 rad is the nearest to pi that steps of 1/8 rad reach.
    {ScenarioKind::Destructive, {{60, 300, 0, 2}, {60, 300, 25, 2}, sameDirection, 0}},
    {ScenarioKind::Standing, {{60, 400, 0, 2}, {60, 400, 0, 2}, towardsEachOther, 1}},
    {ScenarioKind::Beats, {{60, 100, 0, 2}, {60, 133, 0, 2}, sameDirection, 0}},
    {ScenarioKind::DifferentAmplitudes, {{60, 400, 0, 2}, {20, 400, 0, 2}, towardsEachOther, 1}},
    {ScenarioKind::SameDirectionDifferentSpeeds, {{60, 200, 0, 1}, {60, 200, 0, 3}, sameDirection, 0}},
}};

} // namespace

std::span<const Scenario> scenarios() { return table; }

const Scenario& scenario(ScenarioKind kind)
{
    for (const Scenario& each : table)
        if (each.kind == kind)
            return each;
    return table.front();
}

} // namespace wave
