#pragma once
// What the bot means to do at home, decided from the sight and the stock alone: which card
// to fit, which carriage to add and where, what to make and at which station. The bot's
// hands carry these out; nothing here gives a command.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/Hands.h"
#include "bot/Sight.h"
#include "bot/Stock.h"
#include "bot/Train.h"

namespace bot {

/// A carried upgrade to fit into a slot; `occupant` is the fitted card it pushes out.
struct FitUpgrade {
    SlotView card;
    std::string slot;        ///< the upgrade slot's path
    std::string occupant;    ///< the fitted card's interface path; empty for a free slot
    std::string occupantId;  ///< the fitted card's id
};

/// A carried carriage card to set on the board behind the train.
struct AddCarriage {
    SlotView card;
};

/// A recipe to make at the station `station` (an index into the sight's stations).
struct MakeRecipe {
    const Recipe* recipe = nullptr;
    std::size_t station = 0;
};

bool IsUpgradeKind(const std::string& kind);
/// The crafting panel's page that lists cards of `kind` (0 for a kind it does not list).
int PageOf(const std::string& kind);

/// The first carried upgrade that fills a free slot of its kind or beats what one holds.
std::optional<FitUpgrade> ChooseUpgrade(const Sight& s, const Stock& stock);
/// The first carried carriage card.
std::optional<AddCarriage> ChooseCarriage(const Sight& s, const Stock& stock);
/// A free home cell next to the train's tail that a finger reaches.
std::optional<Pos> CarriageCell(const Sight& s, const Train& train,
                                const std::function<bool(Pos)>& reachable);
/// The next goal the backpacks can pay for, in build order: a later goal may go first
/// only with what the earlier ones leave, and a carriage only when nothing is put by.
const Recipe* NextCraftable(const Sight& s, const Stock& stock);
/// What to make and where: the next craftable card at the nearest station, given a free
/// slot to take it.
std::optional<MakeRecipe> ChooseMake(const Sight& s, const Stock& stock);
/// A device worth making from what the backpacks hold beyond the open goals' needs, at the
/// nearest station, given a free slot to take it.
std::optional<MakeRecipe> ChooseDeviceMake(const Sight& s, const Stock& stock);

bool AnyPanelShown(const Sight& s);
/// The buttons that close every panel shown, in the order they are tapped.
std::vector<std::string> PanelClosers(const Sight& s);
const SlotView* FreeBackpackSlot(const Sight& s);

}  // namespace bot
