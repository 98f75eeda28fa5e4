#pragma once
// The first problem found while loading a file. Later ones are dropped: they often
// follow from the first, and one clear message is what the player sees.

#include <string>
#include <utility>

namespace game {

class Problem {
public:
    void Report(std::string message) {
        if (message_.empty()) {
            message_ = std::move(message);
        }
    }
    bool found() const { return !message_.empty(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace game
