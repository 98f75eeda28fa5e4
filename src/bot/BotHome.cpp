// Home chores carried out: making cards at a station, fitting upgrades, adding carriages.
// What to do comes from the home policy; these drive the panels and look again.

#include <algorithm>

#include "bot/Bot.h"
#include "bot/HomePolicy.h"

namespace bot {

// The first chore that acts ends the turn, and a mere walk towards a station or the dump counts as
// acting. The next call chooses afresh from the new sight.
bool Bot::HomeChores() {
    if (chores_ > 30) {
        return false;  // something keeps failing; the chores wait for the next visit
    }
    ++chores_;
    const std::size_t made = result_.made.size();
    const std::size_t members = s_.train.size();
    const auto fitted = s_.player.upgrades;
    // Devices first, from what the goals leave over: the dump would take it away.
    const bool busy =
        FitUpgrades() || AddCarriages() || Craft(true) || DumpAtHome() || Craft(false);
    // Progress is read from what changed, not from busy, which is also true for a walk or a dump.
    // Counting from 0, 31 calls without such a change use up the allowance.
    if (result_.made.size() != made || s_.train.size() != members || s_.player.upgrades != fitted) {
        chores_ = 0;  // a card made, fitted or joined: what follows gets a fresh allowance
    }
    return busy;
}

const Recipe* Bot::NextCraftable() const {
    // Without bot:: the name would find this member, which hides the free function.
    return bot::NextCraftable(s_, stock_);
}

// The same button is tapped for both directions, so a panel already as wanted is left alone.
bool Bot::OpenUpgradePanel(bool open) {
    if (s_.upgradePanelShown == open) {
        return true;
    }
    if (s_.upgradeButtons.empty()) {
        return false;
    }
    Do(TapUi{s_.upgradeButtons.front()});
    Do(RunFrames{5});
    Look();
    return s_.upgradePanelShown == open;
}

bool Bot::FitUpgrades() {
    const auto fit = ChooseUpgrade(s_, stock_);
    if (!fit) {
        return false;
    }
    // Only a swap needs a pocket; a free slot is filled from wherever the bot stands.
    if (!fit->occupant.empty() && !Pocket()) {
        // The worse one is left on a top home row: walk up there first.
        return WalkToDump();
    }
    return Fit(*fit);
}

bool Bot::Fit(const FitUpgrade& fit) {
    const auto opened = OpenBackpackOf(fit.card);
    // The drag runs from one panel to the other, so both must be open before it starts.
    if (!opened || !OpenUpgradePanel(true)) {
        ClosePanels();
        return false;
    }
    if (!fit.occupant.empty() && !SetAsideFitted(fit)) {
        ClosePanels();
        return false;
    }
    Do(DragToUi{opened->card, fit.slot});
    Do(RunFrames{5});
    Look();
    const auto& upgrades = s_.player.upgrades;
    const bool fitted = std::find(upgrades.begin(), upgrades.end(), fit.card.id) != upgrades.end();
    ClosePanels();
    Say((fitted ? "fitted " : "could not fit ") + fit.card.id);
    return fitted;
}

bool Bot::SetAsideFitted(const FitUpgrade& fit) {
    // Asked again here because the open panels shorten Tappable's reach downwards: a cell
    // FitUpgrades counted on may now be out of reach.
    const auto cell = Pocket();
    if (!cell) {
        return false;
    }
    Do(DragTo(fit.occupant, *cell));
    Do(RunFrames{5});
    Look();
    // Noted as left, so that WorthMining passes the card over unless a goal is missing it.
    memory_.Left(*cell, fit.occupantId);
    return true;
}

bool Bot::AddCarriages() {
    std::optional<SlotView> carriage;
    if (const auto add = ChooseCarriage(s_, stock_)) {
        carriage = OpenBackpackOf(add->card);
    }
    if (!carriage) {
        ClosePanels();
        return false;
    }
    const std::string card = carriage->card;
    const auto cell = CarriageCell(s_, CurrentTrain(), [this](Pos p) { return Tappable(p); });
    if (!cell) {
        ClosePanels();
        return false;
    }
    const std::size_t before = s_.train.size();
    Do(DragTo(card, *cell));
    Do(RunFrames{5});
    Look();
    ClosePanels();
    return s_.train.size() > before;
}

bool Bot::Craft(bool device) {
    const auto make = device ? ChooseDeviceMake(s_, stock_) : ChooseMake(s_, stock_);
    if (!make) {
        return false;
    }
    Say("to make " + make->recipe->id);
    const Pos at = s_.crafting[make->station].pos;
    // Out of reach, this turn only walks closer; the make is chosen again on a later one.
    if (!Tappable(at)) {
        return WalkToStation(at);
    }
    return OpenStation(make->station) && MakeAt(*make->recipe, make->station);
}

bool Bot::WalkToStation(Pos at) {
    // Walked up to until a finger reaches it.
    const Terrain terrain = memory_.Plan(s_);
    const CostField guide(terrain, {at}, 1, true);
    // The head must come within one column and two rows: for a station at 5,3 a head at 6,5 will
    // do. FollowWalk takes just the first straight run, so this may need several calls.
    const auto walk = FindWalk(
        terrain, CurrentTrain(),
        [at](const Train& t) {
            const Pos d = at - t.head();
            return std::abs(d.x) <= 1 && std::abs(d.y) <= 2;
        },
        guide);
    return walk && FollowWalk(*walk);
}

bool Bot::OpenStation(std::size_t index) {
    if (!s_.crafting[index].shown) {
        Tap(s_.crafting[index].pos);
        Do(RunFrames{5});
        Look();
    }
    return index < s_.crafting.size() && s_.crafting[index].shown;
}

bool Bot::MakeAt(const Recipe& recipe, std::size_t index) {
    const int page = PageOf(recipe.kind);
    for (int turns = 0; turns < 6 && s_.crafting[index].page != page; ++turns) {
        Do(TapUi{s_.crafting[index].right});
        Do(RunFrames{2});
        Look();
    }
    const CraftingView& panel = s_.crafting[index];
    std::string entry;
    for (const auto& [path, id] : panel.entries) {
        if (id == recipe.id) {
            entry = path;
        }
    }
    if (entry.empty()) {
        Do(TapUi{panel.cancel});
        return false;
    }
    const bool made = ConfirmMake(recipe, entry, index);
    // ConfirmMake has looked again, which replaces the sight panel refers to, so the station is
    // read afresh by its index.
    if (index < s_.crafting.size() && s_.crafting[index].shown) {
        Do(TapUi{s_.crafting[index].cancel});
        Do(RunFrames{2});
        Look();
    }
    return made;
}

bool Bot::ConfirmMake(const Recipe& recipe, const std::string& entry, std::size_t index) {
    Do(TapUi{entry});
    Do(RunFrames{2});
    Look();
    const int before = s_.Carried(recipe.id);
    // Confirmed only when the panel shows this recipe as chosen, so a tap that missed cannot make
    // another card.
    if (s_.crafting[index].chosen == recipe.id && s_.crafting[index].confirm.interactable) {
        Do(TapUi{s_.crafting[index].confirm.path});
        Do(RunFrames{5});
        Look();
    }
    // One more carried than before is the proof; the entry in made then lets HomeChores reset its
    // count.
    const bool made = s_.Carried(recipe.id) > before;
    if (made) {
        result_.made.push_back(recipe.id);
        Say("made " + recipe.id);
    }
    return made;
}

}  // namespace bot
