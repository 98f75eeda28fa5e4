// Work below: digging deeper and digging for what the next card needs.

#include "bot/Bot.h"

namespace bot {

bool Bot::MakeRoom() {
    return s_.FreeSlots() > 0;
}

bool Bot::Mine() {
    return false;
}

bool Bot::Deepen() {
    std::vector<Pos> goals;
    for (int x = 0; x < s_.width; ++x) {
        goals.push_back({x, kLastRow});
    }
    return Head(goals, 4);
}

void Bot::Work() {
    if (!MakeRoom()) {
        GoHome();
        return;
    }
    if (Mine()) {
        return;
    }
    if (!Deepen()) {
        Stop("no way on from row " + std::to_string(s_.player.pos.y));
    }
}

}  // namespace bot
