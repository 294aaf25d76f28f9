#include "CommandLine.h"

#include <string_view>

// Help wins over version, whatever their order; any other argument refuses
// the whole line.
CommandLine::CommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            action_ = Action::Help;
        } else if (argument == "--version") {
            if (action_ == Action::Run)
                action_ = Action::Version;
        } else {
            action_ = Action::Refuse;
            refused_ = argument;
            return;
        }
    }
}
