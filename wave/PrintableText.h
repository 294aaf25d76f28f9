#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wave {

// A text from outside the program (an argument, a key or a value of a file)
// as it may be shown to the user: its first characters, then an ellipsis
// where it was longer; control characters, characters that turn the
// direction of text or hide, the backslash and bytes that are not UTF-8
// written as escapes (\x1b, \u202e, \\, \xff), so that it can neither act on
// a terminal nor make a message say something else.
std::string printable(std::string_view text, std::size_t characters);

} // namespace wave
