#pragma once
// A chat: a named list of lines that a card on the board speaks, in speaking order.

#include <string>
#include <vector>

namespace game {

struct Chat {
    std::string chatID;
    /// Carried with the data; nothing reads it.
    bool isLoop = false;
    std::vector<std::string> contents;
    /// Carried with the data; nothing reads it.
    bool isOver = false;
};

}  // namespace game
