#pragma once
// The chats the story has played in this game, in the order they came: what the chat log
// shows, and what a saved game keeps of them.

#include <string>
#include <utility>
#include <vector>

namespace game {

class StoryLog {
public:
    /// A chat has been played (shown, or written to the debug log).
    void Note(std::string chatId) { chats_.push_back(std::move(chatId)); }
    /// The chats of a game that goes on from a saved one, in place of any noted.
    void Restore(std::vector<std::string> chatIds) { chats_ = std::move(chatIds); }
    const std::vector<std::string>& chats() const { return chats_; }

private:
    std::vector<std::string> chats_;
};

}  // namespace game
