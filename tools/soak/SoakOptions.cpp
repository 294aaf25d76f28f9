/*
 * Turns the command line of a soak run into a SoakOptions, or into an error text and no options.
 * Two switches stand alone; any other argument is read as a flag with a whole number after it, and
 * the first that doesn't fit ends the parse. A repeated flag keeps its last value.
 */
#include "SoakOptions.h"

#include <charconv>
#include <random>
#include <string_view>

namespace {

// The whole text must be digits: "12" gives 12, while "", "-5", "12x" and a number beyond 64 bits
// give nothing.
std::optional<std::uint64_t> number(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

const char* SoakOptions::usage()
{
    return "usage: korvalis_soak [--minutes N | --seconds N] [--steps N] [--seed N] [--rate ACTIONS_PER_SECOND] "
           "[--offscreen] [--no-memory-check]";
}

std::optional<SoakOptions> SoakOptions::parse(int argc, char** argv, std::string& error)
{
    SoakOptions options;
    options.seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--offscreen") {
            options.offscreen = true;
            continue;
        }
        if (flag == "--no-memory-check") {
            options.memoryChecked = false;
            continue;
        }
        // Read before the flag's name is looked at, so an unknown flag without a number is
        // reported as a missing number.
        const std::optional<std::uint64_t> value = i + 1 < argc ? number(argv[i + 1]) : std::nullopt;
        if (!value) {
            error = "missing or bad number after " + std::string(flag);
            return std::nullopt;
        }
        ++i;
        if (flag == "--minutes")
            options.duration = std::chrono::minutes(*value);
        else if (flag == "--seconds")
            options.duration = std::chrono::seconds(*value);
        else if (flag == "--steps" && *value > 0)
            options.steps = static_cast<long long>(*value);
        else if (flag == "--seed")
            options.seed = *value;
        else if (flag == "--rate" && *value > 0 && *value <= 1000)
            options.actionsPerSecond = static_cast<int>(*value);
        else {
            // --steps 0 and --rate 0 or 1001 end here too; SoakRun divides by the rate, so zero
            // must not get through.
            error = "unknown flag or value: " + std::string(flag);
            return std::nullopt;
        }
    }
    if (options.duration.count() <= 0) {
        error = "the run must last at least a second";
        return std::nullopt;
    }
    return options;
}
