/*
 * Judges a game at rest by setting against each other the things it keeps in more than one place:
 * cards and the cells that hold them, train views and the player's record, panel slots and the
 * model's stores, statistics and the upgrades they come from. Check runs one group of comparisons
 * after another and stops at the first that returns text, an empty string meaning that the group
 * held. Most groups only read, but the highest fuel limit and the last stack counts are remembered
 * between calls. One instance therefore belongs to one run of the game and sees growth only if it
 * is called again as play goes on.
 */
#include "Invariants.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/content/BoardFile.h"
#include "game/record/CardIds.h"
#include "game/record/UpgradeEffects.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace soak {
namespace {

// Whole coordinates print without decimals, (3, 4), while 2.5 prints as 2.500000 and so shows a
// card between cells. The bound of 1e9 keeps the cast within the range of a 32-bit long; larger
// values, infinities and NaN take the floating-point branch.
std::string CellText(engine::Vector2 cell) {
    const auto number = [](float v) {
        return std::floor(v) == v && std::fabs(v) < 1e9f ? std::to_string(static_cast<long>(v))
                                                         : std::to_string(v);
    };
    return "(" + number(cell.x) + ", " + number(cell.y) + ")";
}

// True only for whole coordinates inside the grid, with the upper bounds excluded: at a width of
// 50, x = 49 passes and x = 50 does not. NaN fails the first comparison.
bool OnGrid(const game::CardGrid& grid, engine::Vector2 cell) {
    return std::floor(cell.x) == cell.x && std::floor(cell.y) == cell.y && cell.x >= 0.0f &&
           cell.y >= 0.0f && cell.x < static_cast<float>(grid.width()) &&
           cell.y < static_cast<float>(grid.height());
}

// The cast truncates toward zero, so 2.5 would read column 2 and -0.5 column 0. Callers pass the
// cell through OnGrid first.
const game::CardPtr& At(const game::CardGrid& grid, engine::Vector2 cell) {
    return grid.At(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

}  // namespace

// Goes from cells to cards, so a card that no cell holds is not noticed here. CheckTrain looks the
// other way, from record to cell, for the player and the train. The board must exist before this
// is called.
std::string Invariants::CheckGrid() const {
    const game::CardManager* board = look_.board();
    const game::CardGrid& grid = board->cardGrid();
    std::set<const game::Card*> seen;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const game::CardPtr& card = grid.At(x, y);
            if (card == nullptr) {
                continue;
            }
            const engine::Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            // The position is compared exactly, so a card left at a fractional position after a
            // move fails as well as one that names another cell.
            if (card->pos != cell) {
                return "grid cell " + CellText(cell) + " holds " + card->id +
                       " whose position is " + CellText(card->pos);
            }
            if (!seen.insert(card.get()).second) {
                return "record " + card->id + " is in two cells, one of them " + CellText(cell);
            }
        }
    }
    return {};
}

// Compares three accounts of the train: the views, the carriages listed in the player's record and
// the cells of the grid. Each test makes the next one possible, so their order matters.
std::string Invariants::CheckTrain() const {
    const game::CardManager* board = look_.board();
    const game::PlayerCardDisplay* view = look_.playerView();
    const game::CardGrid& grid = board->cardGrid();
    if (view == nullptr || board->player() == nullptr) {
        return "the game is playing without a player";
    }
    const engine::Vector2 playerCell = board->player()->pos;
    // Must come before At, which would index the grid with whatever the coordinates truncate to.
    if (!OnGrid(grid, playerCell)) {
        return "the player stands off the grid at " + CellText(playerCell);
    }
    // Compares the records themselves, not their ids, so another record with the same id in that
    // cell still fails.
    if (At(grid, playerCell) != board->player()) {
        return "the player's cell " + CellText(playerCell) + " does not hold the player";
    }
    const game::PlayerCard& player = *board->player();
    const auto views = view->carriageCardDisplays();
    // Equal lengths let the loop below use one index for both lists.
    if (views.size() != player.carriages.size()) {
        return "the train has " + std::to_string(views.size()) +
               " views but the player record lists " + std::to_string(player.carriages.size());
    }
    std::set<std::pair<float, float>> cells;
    for (std::size_t k = 0; k < views.size(); ++k) {
        const game::CarriageCardDisplay* member = views[k].Get();
        // Besides reporting the gap, this lets the next round read views[k - 1]->card without
        // testing it again.
        if (member == nullptr || member->card == nullptr) {
            return "train member " + std::to_string(k) + " is gone";
        }
        if (member->card != player.carriages[k]) {
            return "train member " + std::to_string(k) + " is not the record the player lists";
        }
        const engine::Vector2 cell = member->card->pos;
        // OnGrid stands first so that At is skipped for a cell outside the grid.
        if (!OnGrid(grid, cell) || At(grid, cell) != member->card) {
            return "train member " + std::to_string(k) + " (" + member->card->id +
                   ") is not held by its cell " + CellText(cell);
        }
        if (!cells.insert({cell.x, cell.y}).second) {
            return "two train members share the cell " + CellText(cell);
        }
        // The column and row distances must add up to exactly 1: (4, 7) behind (4, 6) gives 0 + 1
        // and passes, the diagonal (5, 7) gives 1 + 1 and fails. Comparing floats exactly works
        // because OnGrid has let only whole coordinates through. Member 0 has no earlier view to
        // be compared with.
        if (k > 0) {
            const engine::Vector2 ahead = views[k - 1]->card->pos;
            if (std::fabs(ahead.x - cell.x) + std::fabs(ahead.y - cell.y) != 1.0f) {
                return "train member " + std::to_string(k) + " at " + CellText(cell) +
                       " is not next to the one ahead at " + CellText(ahead);
            }
        }
    }
    return {};
}

// Objects that are absent are passed over, not reported: no train, a backpack without a panel, a
// panel without a card. The upgrade panel gets only the slot comparison, while a backpack is also
// held against its record's own list.
std::string Invariants::CheckBackpacks() const {
    const game::CardManager* board = look_.board();
    const game::PlayerCardDisplay* train = board != nullptr ? board->playerDisplay.Get() : nullptr;
    if (train == nullptr) {
        return {};
    }
    const game::Holdings& holdings = board->model().holdings();
    for (const auto& member : train->carriageCardDisplays()) {
        // The cast gives null for an empty member as well as for a carriage of another type, so
        // the single test of `panel` below covers both.
        const auto* backpack = dynamic_cast<const game::BackpackCardDisplay*>(member.Get());
        const game::BackpackDisplay* panel =
            backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
        if (panel == nullptr || panel->backpackCard == nullptr) {
            continue;
        }
        if (std::string fault = CheckBackpack(*panel, holdings); !fault.empty()) {
            return fault;
        }
    }
    const game::UpgradeDisplay* upgrades = train->upgradeDisplay.Get();
    if (upgrades == nullptr || upgrades->carriageCard == nullptr) {
        return {};
    }
    return CheckShown("the upgrade panel",
                      holdings.SlotsOf(*upgrades->carriageCard, game::HoldingKind::Upgrades),
                      upgrades->uiCardSlots);
}

// Compares by index and by the identity of the record, so the right cards in the wrong order fail.
// `store` only names the place in the message.
std::string Invariants::CheckShown(const std::string& store, const game::Holdings::Slots& kept,
                                   const std::vector<engine::Ref<game::UICardSlot>>& shown) {
    // The panel shows the model's slots, each in its place.
    if (kept.size() != shown.size()) {
        return store + " has " + std::to_string(kept.size()) +
               " slots in the model but its panel shows " + std::to_string(shown.size());
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // A missing slot, a slot without an interface card and an interface card without a record
        // all count as showing nothing, which matches only an empty slot in the model.
        const game::UICardSlot* slot = shown[i].Get();
        const game::UICardDisplay* card = slot != nullptr ? slot->cardDisplay.Get() : nullptr;
        const game::Card* record = card != nullptr ? card->card.get() : nullptr;
        if (record != kept[i].get()) {
            return store + " slot " + std::to_string(i) + " shows " +
                   (record != nullptr ? record->id : "nothing") + " but the model holds " +
                   (kept[i] != nullptr ? kept[i]->id : "nothing");
        }
    }
    return {};
}

// Holds the model's slots first against the panel, place by place, then against the record's list
// of cards, where order does not count. The caller must have made sure that panel.backpackCard is
// set.
std::string Invariants::CheckBackpack(const game::BackpackDisplay& panel,
                                      const game::Holdings& holdings) {
    const game::BackpackCard& record = *panel.backpackCard;
    const auto& kept = holdings.SlotsOf(record, game::HoldingKind::Backpack);
    if (std::string fault = CheckShown("backpack " + record.id, kept, panel.uiCardSlots);
        !fault.empty()) {
        return fault;
    }
    // Empty slots are left out here, but a null in the record's own list is kept below and so
    // makes the two lists differ.
    std::vector<const game::Card*> held;
    for (const game::CardPtr& card : kept) {
        if (card != nullptr) {
            held.push_back(card.get());
        }
    }
    std::vector<const game::Card*> listed;
    for (const game::CardPtr& card : record.cards) {
        listed.push_back(card.get());
    }
    // Sorting the addresses makes order irrelevant but keeps repeats: slots holding B, A match a
    // list of A, B, but not one of A, B, B.
    std::sort(held.begin(), held.end());
    std::sort(listed.begin(), listed.end());
    if (held != listed) {
        // With equal counts the numbers alone would hide the fault, so the text then reads "lists
        // 3 records but its slots hold 3 others".
        return "backpack " + record.id + " lists " + std::to_string(listed.size()) +
               " records but its slots hold " + std::to_string(held.size()) +
               (held.size() == listed.size() ? " others" : "");
    }
    if (static_cast<int>(held.size()) > record.slotMax) {
        return "backpack " + record.id + " holds more cards than it has slots";
    }
    return {};
}

// Works the statistics out anew from the base card and what is fitted now, then compares them with
// the values the player carries. An effect applied twice, or not taken back on removal, shows as a
// difference: a base of 2 with one upgrade of +1 must read 3.
std::string Invariants::CheckStatistics() {
    const game::PlayerCard& player = *look_.board()->player();
    const game::PlayerCard& base = *session_.content().cards.player;
    int depth = base.excavationDepth;
    int consumption = base.fuelConsumption;
    int range = base.detectionRange;
    for (const auto& upgrade : player.upgrades) {
        // The effect names its statistic by a pointer to member, which is matched here to the
        // local total. One that is neither depth nor consumption is added to the range, and an
        // upgrade without an effect adds nothing.
        if (const game::UpgradeEffect* effect = game::FindUpgradeEffect(upgrade->id)) {
            int* statistic = effect->statistic == &game::PlayerCard::excavationDepth ? &depth
                             : effect->statistic == &game::PlayerCard::fuelConsumption
                                 ? &consumption
                                 : &range;
            *statistic += effect->onAdd;
        }
    }
    // A hand-made board may set the limits the player starts with.
    int fuelLimit = base.fuelLimit;
    int hpLimit = base.hpLimit;
    // A limit that the board leaves unset keeps the base value. One that it sets replaces the
    // base, and the carriages below add to the result.
    if (const game::BoardLayout* board = session_.content().board.get()) {
        fuelLimit = board->player.fuelLimit.value_or(fuelLimit);
        hpLimit = board->player.hpLimit.value_or(hpLimit);
    }
    // The bonus counts once for each carriage with this id: from a limit of 100, two of them give
    // 200.
    for (const auto& member : player.carriages) {
        fuelLimit += member->id == game::ids::kRanLiaoShi ? 50 : 0;
    }
    const auto differs = [](const char* name, int is, int should) {
        return name + std::string(" is ") + std::to_string(is) + " but the base and the fitted " +
               "upgrades give " + std::to_string(should);
    };
    if (player.excavationDepth != depth) {
        return differs("excavationDepth", player.excavationDepth, depth);
    }
    if (player.fuelConsumption != consumption) {
        return differs("fuelConsumption", player.fuelConsumption, consumption);
    }
    if (player.detectionRange != range) {
        return differs("detectionRange", player.detectionRange, range);
    }
    if (player.fuelLimit != fuelLimit) {
        return differs("fuelLimit", player.fuelLimit, fuelLimit);
    }
    if (player.hpLimit != hpLimit) {
        return differs("hpLimit", player.hpLimit, hpLimit);
    }
    // Fuel above a lowered limit stays until the next refill; a payment may overdraw once.
    highestFuelLimit_ = std::max(highestFuelLimit_, player.fuelLimit);
    // The upper bound is the highest limit seen by this instance: after a fall from 150 to 100,
    // fuel of 140 still passes. The lower bound is one payment: with a consumption of 2, -2 passes
    // and -3 fails. The max keeps a negative consumption from lifting that bound above zero.
    if (player.fuel > highestFuelLimit_ || player.fuel < -std::max(0, player.fuelConsumption)) {
        return "fuel " + std::to_string(player.fuel) + " is outside " +
               std::to_string(-player.fuelConsumption) + " … " + std::to_string(highestFuelLimit_);
    }
    // The limit has just been matched with its recomputed value, so it can serve as the bound
    // here.
    if (player.hp <= 0 || player.hp > player.hpLimit) {
        return "hit points " + std::to_string(player.hp) + " are outside 1 … " +
               std::to_string(player.hpLimit) + " at rest";
    }
    return {};
}

// The first call has no earlier counts, so only the rules on a single count apply to it; growth is
// judged from the second call on.
std::string Invariants::CheckStacks() {
    // The documented overflow: the limit is tested before a card is added and the addition
    // is not capped, so a stack below its limit may take a whole stack and end above it.
    // What never happens is a stack at or above its limit taking more, or a card that does
    // not stack holding more than one.
    std::map<const game::Card*, std::pair<std::weak_ptr<game::Card>, int>> now;
    std::string problem;
    for (const HeldCard& held : look_.HeldCards()) {
        const game::CardPtr& card = held.card->card;
        const auto describe = [&] {
            return "the stack of " + card->id + " in " + held.slotPath + " is " +
                   std::to_string(card->stackCount) + " (limit " +
                   std::to_string(card->stackLimit) + ")";
        };
        // Noted before anything is skipped, so the memory is complete even when a fault has been
        // found, and the next call can judge every held stack.
        now[card.get()] = {card, card->stackCount};
        if (!problem.empty()) {
            continue;
        }
        if (card->stackCount < 1 || (!card->canStack && card->stackCount > 1)) {
            problem = describe();
            continue;
        }
        // With a limit of 5, going from 4 to 9 passes because the stack was below its limit, 5 to
        // 6 fails, and 9 to 8 passes because it shrank. The weak pointer keeps no record alive;
        // once the record is gone it locks to null and matches nothing.
        const auto before = stacks_.find(card.get());
        // The same record (not a new one at a freed address) grown from a full stack.
        if (before != stacks_.end() && before->second.first.lock() == card &&
            card->stackCount > before->second.second && before->second.second >= card->stackLimit) {
            problem = describe() + ", grown from " + std::to_string(before->second.second) +
                      " although it was full";
        }
    }
    // Replacing the whole map drops records that are no longer held, so a card that leaves its
    // slot and comes back later starts without a history.
    stacks_ = std::move(now);
    return problem;
}

// Goes from the front layer to the back: chat, overlay, panels. While a front layer is open, the
// ones behind it are not examined in this call.
std::string Invariants::CheckPanels(std::string& finding) const {
    // A chat covers everything until its click panel is tapped through to the end: then
    // it is the topmost overlay, and the one that must close by touch.
    if (const engine::GameObject* click = look_.ChatClickPanel()) {
        if (!click->activeInHierarchy() || !look_.IsFrontMostAtItsCentre(*click)) {
            return "a chat is on but its click panel " + click->Path() + " cannot be tapped";
        }
        return {};
    }
    // The settings and the chat log lie over every panel while open: each must close with
    // its own control, and the panels under it are reached once it has.
    std::string overlay;
    // The condition tests the name and not the control, because an overlay that is open without a
    // control gives a name and a null pointer, and that must fail.
    if (const engine::GameObject* close = look_.OpenOverlayClose(overlay); !overlay.empty()) {
        if (close == nullptr || !close->activeInHierarchy() ||
            !look_.IsFrontMostAtItsCentre(*close)) {
            return "the open " + overlay + " cannot be closed by its own control";
        }
        return {};
    }
    for (const PanelLook& panel : look_.Panels()) {
        if (!panel.shown) {
            continue;
        }
        const engine::GameObject* close = look_.CloseControlOf(*panel.display);
        std::string problem;
        if (close == nullptr) {
            problem = "the open " + panel.kind + " panel " + panel.display->gameObject().Path() +
                      " has no close control of its own";
        } else if (const engine::GameObject* front = look_.FrontMostAtCentreOf(*close);
                   front != close) {
            // Under another open panel it is reached once that one is closed with its own
            // control, which that panel's check vouches for.
            const game::CarriageDisplay* over =
                front != nullptr ? GameLook::PanelOf(*front) : nullptr;
            // A cover is accepted only if it belongs to another panel that is shown. Nothing
            // tappable at all, something in the panel itself or something outside the panels is a
            // fault.
            if (over == nullptr || over == panel.display || !over->IsShown()) {
                problem =
                    "the close control " + close->Path() + " is covered by " +
                    (front != nullptr ? front->Path() : std::string("nothing that takes taps"));
            }
        }
        if (!problem.empty()) {
            if (!options_.AllowsStuck(panel.kind)) {
                return problem;
            }
            // An allowed fault does not end the loop. Later panels are still tested, and a later
            // allowed fault replaces this text.
            finding = problem;
        }
    }
    return {};
}

// A failure in an early group leaves the later ones unrun, so the remembered stack counts then
// stay those of the previous call. `finding` is written only when CheckPanels is reached.
std::string Invariants::Check(std::string& finding) {
    // In order: the later checks rely on the player and train the earlier ones vouch for.
    std::string problem = CheckGrid();
    if (problem.empty()) {
        problem = CheckTrain();
    }
    if (problem.empty()) {
        problem = CheckBackpacks();
    }
    if (problem.empty()) {
        problem = CheckStatistics();
    }
    if (problem.empty()) {
        problem = CheckStacks();
    }
    if (problem.empty()) {
        problem = CheckPanels(finding);
    }
    return problem;
}

}  // namespace soak
