// The chats loader on arbitrary bytes: it refuses with one short line or gives chats
// whose every line a bubble can type out.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/content/ChatLoader.h"
#include "game/content/ContentLimits.h"
#include "game/content/JsonFile.h"
#include "game/content/TextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = ParseJsonText(text, "chats.json");
    if (!document) {
        fuzz::RequireOneShortLine(document.error(), 300);
        return 0;
    }
    const auto chats = ReadChats(document.value(), "chats.json");
    if (!chats) {
        fuzz::RequireOneShortLine(chats.error(), 300);
        return 0;
    }
    for (const Chat& chat : chats.value()) {
        fuzz::Require(TextProblem(chat.chatID, limits::kLongestId).empty(), "ids are fit to show");
        fuzz::Require(!chat.contents.empty(), "a chat has a line");
        for (const std::string& line : chat.contents) {
            fuzz::Require(TextProblem(line, limits::kLongestChatLine).empty(),
                          "lines are fit to show");
        }
    }
    return 0;
}
