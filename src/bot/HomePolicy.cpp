// The home chores' decisions: pure functions of what the bot sees and means to make.

#include "bot/HomePolicy.h"

#include <algorithm>
#include <map>

namespace bot {
namespace {

/// The slot a carried upgrade of `kind` and rank `rank` goes into: a free one of its kind
/// first, else the first whose card ranks lower.
const UpgradeSlotView* SlotFor(const Sight& s, const Stock& stock, const Recipe& r,
                               const std::string& id) {
    // The loop runs on after a lower card is found, because a free slot further along still wins.
    // With slots holding ranks 3 and 1 and then a free one, a card of rank 4 goes into the free
    // one.
    const UpgradeSlotView* target = nullptr;
    for (const UpgradeSlotView& u : s.upgradeSlots) {
        if (u.kind != r.kind) {
            continue;
        }
        if (u.id.empty()) {
            return &u;
        }
        // Strictly lower: a card of equal rank is left alone, or two equal cards would push each
        // other out again and again.
        if (target == nullptr && stock.Rank(u.id) < stock.Rank(id)) {
            target = &u;
        }
    }
    return target;
}

// Counts only what lies beyond the amounts put by in `reserved`: with 5 carried, 3 of them
// reserved, a need of 3 fails because 2 are left.
bool Affords(const Sight& s, const Recipe& r, const std::map<std::string, int>& reserved) {
    for (const auto& [id, n] : r.needs) {
        const auto kept = reserved.find(id);
        if (s.Carried(id) - (kept == reserved.end() ? 0 : kept->second) < n) {
            return false;
        }
    }
    return true;
}

// Gives index 0 even when there is no station, so callers check that the list is not empty first.
// Of stations equally near, the earlier one stays.
std::size_t NearestStation(const Sight& s) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < s.crafting.size(); ++i) {
        if (Distance(s.crafting[i].pos, s.player.pos) <
            Distance(s.crafting[best].pos, s.player.pos)) {
            best = i;
        }
    }
    return best;
}

}  // namespace

bool IsUpgradeKind(const std::string& kind) {
    return kind == "Drill" || kind == "Engine" || kind == "Detector" || kind == "Attachment";
}

// The order of the list is the page numbering, counted from 1: "Drill" gives 1 and "Carriage" 6.
int PageOf(const std::string& kind) {
    static const std::vector<std::string> pages{"Drill",      "Engine", "Detector",
                                                "Attachment", "Device", "Carriage"};
    const auto it = std::find(pages.begin(), pages.end(), kind);
    return it == pages.end() ? 0 : static_cast<int>(it - pages.begin()) + 1;
}

// A carried upgrade that finds no slot is passed over and the search goes on, so one poor card
// does not block a better one behind it.
std::optional<FitUpgrade> ChooseUpgrade(const Sight& s, const Stock& stock) {
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            const Recipe* r = stock.Find(slot.id);
            if (r == nullptr || !IsUpgradeKind(r->kind) || slot.card.empty()) {
                continue;
            }
            if (const UpgradeSlotView* target = SlotFor(s, stock, *r, slot.id)) {
                const bool taken = !target->id.empty();
                return FitUpgrade{slot, target->path, taken ? target->card : std::string(),
                                  target->id};
            }
        }
    }
    return std::nullopt;
}

std::optional<AddCarriage> ChooseCarriage(const Sight& s, const Stock& stock) {
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            const Recipe* r = stock.Find(slot.id);
            if (r != nullptr && r->kind == "Carriage" && !slot.card.empty()) {
                return AddCarriage{slot};
            }
        }
    }
    return std::nullopt;
}

// Needs a train with at least one cell. The train's cells are tested apart from the board, which
// may read empty where the train stands.
std::optional<Pos> CarriageCell(const Sight& s, const Train& train,
                                const std::function<bool(Pos)>& reachable) {
    const Pos tail = train.cells.back();
    for (Pos d : kSteps) {
        const Pos cell = tail + d;
        if (cell.y < kSurfaceRows && s.OnBoard(cell) && s.At(cell).empty() && !train.Has(cell) &&
            reachable(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

// Each goal that is not made puts its whole need by before the next is looked at. If the first
// goal needs 4 of a material and 3 are carried, a later goal needing 1 of it fails, as 3 - 4 is
// below 1. A goal without a recipe reserves nothing.
const Recipe* NextCraftable(const Sight& s, const Stock& stock) {
    std::map<std::string, int> reserved;
    for (const Stock::Goal& g : stock.Open(s)) {
        const Recipe* r = stock.Find(g.id);
        if (r == nullptr) {
            continue;
        }
        // Carriages wait their turn: a lone car turns round anywhere, a train does not.
        if (Affords(s, *r, reserved) && (r->kind != "Carriage" || reserved.empty())) {
            return r;
        }
        // A carriage that could be paid for but has to wait reserves its materials as well.
        for (const auto& [id, n] : r->needs) {
            reserved[id] += n;
        }
    }
    return nullptr;
}

std::optional<MakeRecipe> ChooseMake(const Sight& s, const Stock& stock) {
    if (FreeBackpackSlot(s) == nullptr) {
        return std::nullopt;
    }
    const Recipe* recipe = NextCraftable(s, stock);
    if (recipe == nullptr || s.crafting.empty()) {
        return std::nullopt;
    }
    // Holds the recipe by pointer, not as a copy, so it must not outlive what the stock handed
    // out.
    return MakeRecipe{recipe, NearestStation(s)};
}

// Unlike NextCraftable, the reserve is fixed before the loop: an extra that cannot be paid for
// puts nothing by and does not hold back the next one.
std::optional<MakeRecipe> ChooseDeviceMake(const Sight& s, const Stock& stock) {
    if (FreeBackpackSlot(s) == nullptr || s.crafting.empty()) {
        return std::nullopt;
    }
    const std::map<std::string, int> reserved = stock.Wanted(s);
    for (const Stock::Goal& g : stock.Extras(s)) {
        const Recipe* r = stock.Find(g.id);
        if (r != nullptr && Affords(s, *r, reserved)) {
            return MakeRecipe{r, NearestStation(s)};
        }
    }
    return std::nullopt;
}

bool AnyPanelShown(const Sight& s) {
    // Generic, because backpacks and stations are different types that share only the `shown` flag
    // used here.
    const auto shown = [](const auto& panel) { return panel.shown; };
    return std::any_of(s.backpacks.begin(), s.backpacks.end(), shown) ||
           std::any_of(s.crafting.begin(), s.crafting.end(), shown) || s.upgradePanelShown;
}

std::vector<std::string> PanelClosers(const Sight& s) {
    std::vector<std::string> taps;
    for (const BackpackView& b : s.backpacks) {
        if (b.shown) {
            taps.push_back(b.panel + "/Close");
        }
    }
    for (const CraftingView& c : s.crafting) {
        // A station without a cancel path is left out, so the list can be empty while
        // AnyPanelShown still says true.
        if (c.shown && !c.cancel.empty()) {
            taps.push_back(c.cancel);
        }
    }
    if (s.upgradePanelShown) {
        taps.push_back(s.upgradePanel + "/Close");
    }
    return taps;
}

// The pointer leads into `s` and is good only as long as that sight lives unchanged.
const SlotView* FreeBackpackSlot(const Sight& s) {
    for (const BackpackView& b : s.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.free()) {
                return &slot;
            }
        }
    }
    return nullptr;
}

}  // namespace bot
