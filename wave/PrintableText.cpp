#include "wave/PrintableText.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace wave {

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

std::string printable(std::string_view text, std::size_t characters)
{
    std::string shown;
    std::size_t count = 0;
    while (!text.empty()) {
        if (count == characters)
            return shown + "\xe2\x80\xa6"; // an ellipsis
        const std::optional<Decoded> next = decode(text);
        if (!next) {
            shown += escaped("\\x%02x", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
        } else {
            const char32_t c = next->character;
            if (c == U'\\')
                shown += "\\\\";
            else if (c < 0x80 && hidden(c))
                shown += escaped("\\x%02x", static_cast<unsigned>(c));
            else if (hidden(c))
                shown += escaped("\\u%04x", static_cast<unsigned>(c));
            else
                shown.append(text.substr(0, next->length));
            text.remove_prefix(next->length);
        }
        ++count;
    }
    return shown;
}

} // namespace wave
