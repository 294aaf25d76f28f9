#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What a soak run is asked to do: how long it runs, how many actions at
// most, the seed of its random input, how many user actions it makes each
// second, and on which platform.
struct SoakOptions {
    std::chrono::milliseconds duration{std::chrono::minutes(10)};
    std::uint64_t seed = 0;
    int actionsPerSecond = 40;
    long long steps = 0; // 0: as many as the time allows
    // Qt's offscreen platform instead of an Xvfb of the run's own.
    bool offscreen = false;
    // Whether growth of the resident memory fails the run; a run of seconds
    // (the test's) is too short to tell growth from warming up.
    bool memoryChecked = true;

    // Reads --minutes N, --seconds N, --steps N, --seed N, --rate N,
    // --offscreen and --no-memory-check; a run without --seed takes one from the clock. Returns
    // nothing for a bad command line, after saying why on `error`.
    static std::optional<SoakOptions> parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
