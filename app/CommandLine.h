#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the command line asks of the program: --help, --version, the language
// of its texts (--lang cs or --lang en, for this run only), and at most one
// file whose set-up the window opens with ("--" ends the options, for a file
// whose name starts with a dash). Any other option is refused, and nothing
// of the line reaches Qt.
class CommandLine {
public:
    enum class Action { Run, Help, Version, Refuse, TooManyFiles };

    CommandLine(int argc, const char* const* argv);

    Action action() const { return action_; }
    // The first argument that was refused; empty unless the action is Refuse.
    const std::string& refused() const { return refused_; }
    // The file to open; empty when none was given.
    const std::string& file() const { return file_; }
    // The language asked for ("cs" or "en"); empty when none was.
    const std::string& language() const { return language_; }

    // An argument as it may go to a terminal (wave::printable): its first
    // characters, escaped.
    static constexpr std::size_t shownCharacters = 80;
    static std::string printable(std::string_view argument);

private:
    Action action_ = Action::Run;
    std::string refused_;
    std::string file_;
    std::string language_;

    bool takeLanguage(std::string_view value);
};
