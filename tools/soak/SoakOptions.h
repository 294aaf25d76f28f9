#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What a soak run is asked to do: how long it runs, the seed of its random
// input and how many user actions it makes each second.
struct SoakOptions {
    std::chrono::milliseconds duration{std::chrono::minutes(10)};
    std::uint64_t seed = 0;
    int actionsPerSecond = 40;

    // Reads --minutes N, --seconds N, --seed N and --rate N; a run without
    // --seed takes one from the clock. Returns nothing for a bad command line,
    // after saying why on `error`.
    static std::optional<SoakOptions> parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
