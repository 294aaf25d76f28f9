#pragma once

#include <string>

// What the command line asks of the program. It takes no arguments of its own
// beyond --help and --version; whatever else is given is refused, and nothing
// of it reaches Qt.
class CommandLine {
public:
    enum class Action { Run, Help, Version, Refuse };

    CommandLine(int argc, const char* const* argv);

    Action action() const { return action_; }
    // The first argument that was refused; empty unless the action is Refuse.
    const std::string& refused() const { return refused_; }

private:
    Action action_ = Action::Run;
    std::string refused_;
};
