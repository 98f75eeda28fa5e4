/*
 * Reads the list of chats, checks each one's id and lines, then makes sure that every chat the
 * story plays is present. Chats are taken one by one, each compared with those already accepted,
 * and reading stops at the first problem. A chat joins the result only when it is whole, and the
 * caller gets either the full list or a LoadError.
 */
#include "game/content/ChatLoader.h"

#include <algorithm>
#include <utility>

#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"
#include "game/record/ChatIds.h"

namespace game {
namespace {

std::string InQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// Holds a chat to at least one line, a bounded number of them, and no empty ones. An exceeded
// count also keeps the loop from starting, since its condition tests for failure.
void CheckLines(FieldReader& entry, const Chat& chat) {
    if (chat.contents.empty()) {
        entry.Fail("contents must hold at least one line");
        return;
    }
    entry.CheckCount("contents", chat.contents.size(), limits::kMostChatLines);
    for (std::size_t i = 0; i < chat.contents.size() && !entry.failed(); ++i) {
        const std::string item = "contents[" + std::to_string(i) + "]";
        if (chat.contents[i].empty()) {
            entry.Fail(item + " is empty");
            return;
        }
        // A bubble types the line out: it must be text it can show.
        entry.CheckText(item, chat.contents[i], limits::kLongestChatLine);
    }
}

// `earlier` and `chats` are the same vector in the call below: it is searched first and grows only
// in the last step, so the iterator `same` is no longer needed when push_back may invalidate it.
void ReadChat(const nlohmann::json& object, const std::string& where,
              const std::vector<Chat>& earlier, std::vector<Chat>& chats, Problem& problem) {
    FieldReader entry(object, where, problem);
    Chat chat;
    if (entry.RequiredText("chatID", chat.chatID, limits::kLongestId)) {
        // From here on messages carry the id as well as the position, as in chats[2] "intro".
        entry.Rename(where + " " + InQuotes(chat.chatID));
    }
    const auto same = std::find_if(earlier.begin(), earlier.end(),
                                   [&chat](const Chat& c) { return c.chatID == chat.chatID; });
    // The position in `earlier` equals the position in the file, because reading stops at the
    // first chat that is not accepted: a repeat of the second chat's id names chats[1].
    if (!entry.failed() && same != earlier.end()) {
        // The story finds the first chat of an id: a second one could never play.
        entry.Fail("chatID is already used by chats[" + std::to_string(same - earlier.begin()) +
                   "]");
    }
    if (entry.Required("contents", chat.contents)) {
        CheckLines(entry, chat);
    }
    entry.Optional("isLoop", chat.isLoop);
    entry.Optional("isOver", chat.isOver);
    entry.RejectUnknown();
    if (!entry.failed()) {
        chats.push_back(std::move(chat));
    }
}

}  // namespace

LoadResult<std::vector<Chat>> ReadChats(const nlohmann::json& document,
                                        const std::string& fileName) {
    Problem problem;
    FieldReader top(document, fileName, problem);
    const nlohmann::json* list = top.Take("chats");
    if (!top.failed() && list == nullptr) {
        top.Fail("chats is missing");
    } else if (!top.failed() && !list->is_array()) {
        top.Fail("chats must be a list of chats, not " + ShowJson(*list));
    } else if (!top.failed()) {
        top.CheckCount("chats", list->size(), limits::kMostChats);
    }
    top.RejectUnknown();
    std::vector<Chat> chats;
    // The problem test must stay first: a missing list has been reported above, and the short
    // circuit keeps the null `list` from being used.
    for (std::size_t i = 0; !problem.found() && i < list->size(); ++i) {
        ReadChat((*list)[i], fileName + ": chats[" + std::to_string(i) + "]", chats, chats,
                 problem);
    }
    // Chats beyond the story's own are allowed; only a missing one is an error. This is skipped
    // when a problem is already known, as an unfinished list would lack chats for that reason
    // alone.
    for (const char* id : chat::kStoryChats) {
        const bool found =
            std::any_of(chats.begin(), chats.end(), [id](const Chat& c) { return c.chatID == id; });
        if (!problem.found() && !found) {
            problem.Report(fileName + ": chats has no " + InQuotes(id) + " (the story plays it)");
        }
    }
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return chats;
}

LoadResult<std::vector<Chat>> LoadChats(const std::filesystem::path& file) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadChats(document.value(), DisplayName(file));
}

}  // namespace game
