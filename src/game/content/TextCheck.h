#pragma once
// What a text of a data file must be to be shown or used as a name: present, valid UTF-8,
// short enough for where it goes, and free of control characters that would break a
// line on screen or in a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// Empty when `text` is fit to show; otherwise what is wrong with it ("must not be empty").
std::string TextProblem(std::string_view text, std::size_t mostBytes);

/// `text` made fit for one line of a message: control characters and malformed bytes become
/// '?', and past `mostBytes` it is cut at a character and ends in "…".
std::string Printable(std::string_view text, std::size_t mostBytes);

/// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace game
