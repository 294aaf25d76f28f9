#include "app/CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The lead bytes of the sequences of two, three and four bytes, and the
// least character each may encode.
struct Sequence {
    std::uint8_t mask;
    std::uint8_t lead;
    std::size_t length;
    char32_t least;
};
constexpr Sequence sequences[] = {{0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};

// The character that starts the text, or nothing where the text does not
// start with well-formed UTF-8 (overlong forms and surrogates included).
std::optional<Decoded> decode(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    if (byte(0) < 0x80)
        return Decoded{byte(0), 1};
    for (const Sequence& sequence : sequences) {
        if ((byte(0) & sequence.mask) != sequence.lead)
            continue;
        if (text.size() < sequence.length)
            return std::nullopt;
        char32_t character = byte(0) & static_cast<std::uint8_t>(~sequence.mask);
        for (std::size_t i = 1; i < sequence.length; ++i) {
            if ((byte(i) & 0xc0) != 0x80)
                return std::nullopt;
            character = (character << 6) | (byte(i) & 0x3f);
        }
        if (character < sequence.least || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff))
            return std::nullopt;
        return Decoded{character, sequence.length};
    }
    return std::nullopt;
}

// Characters a terminal acts on or that reorder the text around them.
bool hidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e)
           || (c >= 0x2060 && c <= 0x206f) || c == 0xfeff;
}

std::string escaped(const char* format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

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
    std::string shown;
    std::size_t characters = 0;
    while (!argument.empty()) {
        if (characters == shownCharacters)
            return shown + "\xe2\x80\xa6"; // an ellipsis
        const std::optional<Decoded> next = decode(argument);
        if (!next) {
            shown += escaped("\\x%02x", static_cast<std::uint8_t>(argument.front()));
            argument.remove_prefix(1);
        } else {
            const char32_t c = next->character;
            if (c == U'\\')
                shown += "\\\\";
            else if (c < 0x80 && hidden(c))
                shown += escaped("\\x%02x", static_cast<unsigned>(c));
            else if (hidden(c))
                shown += escaped("\\u%04x", static_cast<unsigned>(c));
            else
                shown.append(argument.substr(0, next->length));
            argument.remove_prefix(next->length);
        }
        ++characters;
    }
    return shown;
}
