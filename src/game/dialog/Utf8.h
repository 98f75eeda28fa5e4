#pragma once
// Splits UTF-8 text into whole characters, so that typing never shows half of one.

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The text's characters (code points), each as its own UTF-8 bytes. A byte that does not
/// start a well-formed character stands alone, so that no byte is lost.
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace game
