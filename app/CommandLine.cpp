#include "app/CommandLine.h"

#include "wave/PrintableText.h"

// Help wins over version, whatever their order; an unknown option refuses
// the whole line, and so does a second file (refused() names it).
CommandLine::CommandLine(int argc, const char* const* argv)
{
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            action_ = Action::Help;
        } else if (options && argument == "--version") {
            if (action_ == Action::Run)
                action_ = Action::Version;
        } else if (options && argument == "--lang" && i + 1 < argc) {
            if (!takeLanguage(argv[++i]))
                return;
        } else if (options && argument.starts_with("--lang=")) {
            if (!takeLanguage(argument.substr(7)))
                return;
        } else if (argument.empty() || (options && argument.starts_with('-'))) {
            action_ = Action::Refuse;
            refused_ = argument;
            return;
        } else if (!file_.empty()) {
            if (action_ != Action::Help)
                action_ = Action::TooManyFiles;
            refused_ = argument;
        } else {
            file_ = argument;
        }
    }
}

// Only the languages the program has texts in; any other refuses the line.
bool CommandLine::takeLanguage(std::string_view value)
{
    if (value == "cs" || value == "en") {
        language_ = value;
        return true;
    }
    action_ = Action::Refuse;
    refused_ = "--lang " + std::string(value);
    return false;
}

std::string CommandLine::printable(std::string_view argument)
{
    return wave::printable(argument, shownCharacters);
}
