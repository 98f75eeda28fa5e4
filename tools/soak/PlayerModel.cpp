/*
 * Turns the state of the game at this moment into one random script line at a time. NextMove gives
 * an open chat its chance first, then draws a kind of move by weight; the move picks its target
 * from the cells, cards and buttons that the look reports, and several fall back to a plain tap
 * when they find none. The methods only build text and leave the game untouched. They share one
 * random source, so adding, removing or moving a draw changes the moves that follow it for the
 * same seed.
 */
#include "PlayerModel.h"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/card/CardManager.h"
#include "game/carriage/CarriageManager.h"

namespace soak {
namespace {

// Coordinates are cut to whole numbers, so "tap" at (25, 16) gives "tap 25 16". Nothing is
// clamped: a cell beyond the edge of the grid is written as it is, with a minus sign if need be.
std::string Cell(const char* verb, engine::Vector2 cell) {
    return std::string(verb) + " " + std::to_string(static_cast<int>(cell.x)) + " " +
           std::to_string(static_cast<int>(cell.y));
}

// Whole-number arithmetic keeps the text exact and its decimal point fixed: 150 gives "1.50" and 5
// gives "0.05", where the padding matters. The value must not be negative.
std::string Seconds(int hundredths) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%d.%02d", hundredths / 100, hundredths % 100);
    return text.data();
}

constexpr std::array<engine::Vector2, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

engine::Vector2 PlayerModel::Direction() {
    // A player heads down, deeper rows first, and comes back up now and then.
    const int draw = random_.Below(100);
    // The draw is cut into bands of 45, 20, 20 and 15 out of 100 for down, the two sides and up.
    if (draw < 45) {
        return {0, 1};
    }
    if (draw < 65) {
        return {1, 0};
    }
    if (draw < 85) {
        return {-1, 0};
    }
    return {0, -1};
}

// The look lists the player first. Before there is a train, a fixed cell stands in, so a move
// still yields a complete line.
engine::Vector2 PlayerModel::Player() const {
    const std::vector<engine::Vector2> train = look_.TrainCells();
    return train.empty() ? engine::Vector2{25, 16} : train.front();
}

// The player counts as a member: with two carriages each of the three is equally likely. The test
// for an empty train also keeps Below from being asked for a number below zero members.
engine::Vector2 PlayerModel::RandomMember() const {
    const std::vector<engine::Vector2> train = look_.TrainCells();
    return train.empty()
               ? engine::Vector2{25, 16}
               : train[static_cast<std::size_t>(random_.Below(static_cast<int>(train.size())))];
}

std::string PlayerModel::TapNextToPlayer() {
    return Cell("tap", Player() + Direction());
}

// Scaling a single step keeps the target in the player's row or column: from (25, 16), five steps
// down give "tap 25 21".
std::string PlayerModel::WalkInLine() {
    return Cell("tap", Player() + Direction() * static_cast<float>(random_.Between(2, 8)));
}

std::string PlayerModel::TapNearTrain() {
    // Values in braces are evaluated from left to right, so x is drawn before y with any compiler.
    // Both may be 0, which taps the member itself.
    const engine::Vector2 offset{static_cast<float>(random_.Between(-3, 3)),
                                 static_cast<float>(random_.Between(-3, 3))};
    return Cell("tap", RandomMember() + offset);
}

std::string PlayerModel::TapPlayer() {
    return Cell("tap", Player());
}

std::string PlayerModel::LongPressMember() {
    return Cell("press", RandomMember()) + " " + Seconds(random_.Between(40, 150));
}

std::string PlayerModel::PressNearby() {
    const engine::Vector2 step = kSteps[static_cast<std::size_t>(random_.Below(4))];
    return Cell("press", Player() + step) + " " + Seconds(random_.Between(20, 120));
}

// The path is fixed and not looked up, so this move has no fallback.
std::string PlayerModel::Sensing() {
    return "tap-ui Canvas/SensingButton";
}

std::string PlayerModel::UpgradeButton() {
    const game::CardManager* board = look_.board();
    if (board == nullptr || !board->buttonLayout || board->buttonLayout->children().empty()) {
        return TapPlayer();
    }
    const auto& buttons = board->buttonLayout->children();
    const auto pick = static_cast<std::size_t>(random_.Below(static_cast<int>(buttons.size())));
    return "tap-ui " + buttons[pick]->Path();
}

// Only cards in a shown panel are dragged. The target is a cell beside the train in 45 of 100
// draws, a member in 15, a slot in 32 and a point on the screen in 8. Without slots, the slot
// share goes to the points.
std::string PlayerModel::DragHeldCard() {
    const std::vector<HeldCard> held = look_.HeldCards();
    // These pointers lead into `held`, which must stay unchanged until the line is built.
    std::vector<const HeldCard*> shown;
    for (const HeldCard& card : held) {
        if (card.panelShown) {
            shown.push_back(&card);
        }
    }
    if (shown.empty()) {
        return TapPlayer();  // opens the backpack, where the cards are
    }
    const HeldCard& card =
        *shown[static_cast<std::size_t>(random_.Below(static_cast<int>(shown.size())))];
    const int where = random_.Below(100);
    if (where < 45) {
        // Out onto the board, next to some member of the train.
        const engine::Vector2 step = kSteps[static_cast<std::size_t>(random_.Below(4))];
        return "drag-ui " + card.path + " " +
               Cell("cell", RandomMember() + step * static_cast<float>(random_.Between(1, 2)));
    }
    if (where < 60) {
        // Onto a member of the train: the furnace takes light stones.
        return "drag-ui " + card.path + " " + Cell("cell", RandomMember());
    }
    const std::vector<std::string> slots = look_.SlotPaths();
    // The slot is drawn from all of them, so it may be occupied, the card's own or in a panel that
    // is not shown.
    if (where < 92 && !slots.empty()) {
        return "drag-ui " + card.path + " ui " +
               slots[static_cast<std::size_t>(random_.Below(static_cast<int>(slots.size())))];
    }
    return "drag-ui " + card.path + " at " + std::to_string(random_.Between(0, 1080)) + " " +
           std::to_string(random_.Between(0, 1920));
}

// Draws from all held cards and gives up after four misses. If one card in four is shown, about a
// third of the calls end as a tap on the player.
std::string PlayerModel::PressHeldCard() {
    const std::vector<HeldCard> held = look_.HeldCards();
    for (int tries = 0; tries < 4 && !held.empty(); ++tries) {
        const HeldCard& card =
            held[static_cast<std::size_t>(random_.Below(static_cast<int>(held.size())))];
        if (card.panelShown) {
            return "press-ui " + card.path + " " + Seconds(random_.Between(10, 120));
        }
    }
    return TapPlayer();
}

// Buttons of all shown panels go into one list, so each has the same chance whichever panel it is
// in.
std::string PlayerModel::PanelButton() {
    std::vector<std::string> buttons;
    for (const PanelLook& panel : look_.Panels()) {
        if (panel.shown) {
            for (std::string& path : look_.ButtonsOf(*panel.display)) {
                buttons.push_back(std::move(path));
            }
        }
    }
    if (buttons.empty()) {
        return TapNearTrain();  // a station's panel opens from a tap on it
    }
    return "tap-ui " +
           buttons[static_cast<std::size_t>(random_.Below(static_cast<int>(buttons.size())))];
}

std::string PlayerModel::Pause() {
    if (random_.Chance(50)) {
        return "idle";
    }
    return "wait " + Seconds(random_.Between(5, 150));
}

std::string PlayerModel::ClosePanelMove(PanelLook& panel) {
    // Cleared first, so that an empty result never comes with a panel left over from an earlier
    // call.
    panel = {};
    if (look_.ChatClickPanel() != nullptr) {
        return {};
    }
    for (const PanelLook& look : look_.Panels()) {
        if (!look.shown) {
            continue;
        }
        // The topmost first: a close control under another panel waits for that one.
        const engine::GameObject* close = look_.CloseControlOf(*look.display);
        if (close != nullptr && look_.IsFrontMostAtItsCentre(*close)) {
            panel = look;
            return "tap-ui " + close->Path();
        }
    }
    return {};
}

std::string PlayerModel::NextMove() {
    // During a chat a player mostly taps it along; any other tap lands on it too.
    if (const engine::GameObject* click = look_.ChatClickPanel();
        click != nullptr && random_.Chance(60)) {
        return "tap-ui " + click->Path();
    }
    struct Move {
        int weight;
        std::string (PlayerModel::*make)();
    };
    static constexpr std::array<Move, 12> kMoves{{
        {30, &PlayerModel::TapNextToPlayer},
        {12, &PlayerModel::WalkInLine},
        {8, &PlayerModel::TapNearTrain},
        {5, &PlayerModel::TapPlayer},
        {4, &PlayerModel::LongPressMember},
        {3, &PlayerModel::PressNearby},
        {5, &PlayerModel::Sensing},
        {3, &PlayerModel::UpgradeButton},
        {12, &PlayerModel::DragHeldCard},
        {3, &PlayerModel::PressHeldCard},
        {8, &PlayerModel::PanelButton},
        {7, &PlayerModel::Pause},
    }};
    // The weights come to 100 as they stand, but the total is summed here so that a changed table
    // needs no other edit.
    int total = 0;
    for (const Move& move : kMoves) {
        total += move.weight;
    }
    int draw = random_.Below(total);
    // Each weight passed over is taken off the draw: 45 becomes 15, then 3, which is below 8 and
    // picks TapNearTrain.
    for (const Move& move : kMoves) {
        if (draw < move.weight) {
            return (this->*move.make)();
        }
        draw -= move.weight;
    }
    return "idle";
}

}  // namespace soak
