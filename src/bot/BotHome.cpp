// Home chores: making cards at a station, fitting upgrades, adding carriages.

#include <algorithm>
#include <map>

#include "bot/Bot.h"

namespace bot {
namespace {

int PageOf(const std::string& kind) {
    static const std::vector<std::string> pages{"Drill",      "Engine", "Detector",
                                                "Attachment", "Device", "Carriage"};
    const auto it = std::find(pages.begin(), pages.end(), kind);
    return it == pages.end() ? 0 : static_cast<int>(it - pages.begin()) + 1;
}

bool IsUpgradeKind(const std::string& kind) {
    return kind == "Drill" || kind == "Engine" || kind == "Detector" || kind == "Attachment";
}

}  // namespace

bool Bot::HomeChores() {
    if (chores_ > 30) {
        return false;  // something keeps failing; the chores wait for the next visit
    }
    ++chores_;
    const std::size_t made = result_.made.size();
    const std::size_t members = s_.train.size();
    const auto fitted = s_.player.upgrades;
    const bool busy = FitUpgrades() || AddCarriages() || DumpAtHome() || Craft();
    if (result_.made.size() != made || s_.train.size() != members || s_.player.upgrades != fitted) {
        chores_ = 0;  // a card made, fitted or joined: what follows gets a fresh allowance
    }
    return busy;
}

const SlotView* Bot::FreeBackpackSlot() const {
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.free()) {
                return &slot;
            }
        }
    }
    return nullptr;
}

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
    // The first carried upgrade that beats what its slot holds (or fills a free slot).
    std::string id, upgradeSlot, occupant, occupantId;
    SlotView held;
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            const Recipe* r = stock_.Find(slot.id);
            if (!id.empty() || r == nullptr || !IsUpgradeKind(r->kind) || slot.card.empty()) {
                continue;
            }
            const UpgradeSlotView* target = nullptr;
            for (const UpgradeSlotView& u : s_.upgradeSlots) {
                if (u.kind != r->kind) {
                    continue;
                }
                if (u.id.empty()) {
                    target = &u;
                    break;
                }
                if (stock_.Rank(u.id) < stock_.Rank(slot.id) && target == nullptr) {
                    target = &u;
                }
            }
            if (target != nullptr) {
                id = slot.id;
                held = slot;
                upgradeSlot = target->path;
                occupant = target->id.empty() ? std::string() : target->card;
                occupantId = target->id;
            }
        }
    }
    if (id.empty()) {
        return false;
    }
    if (!occupant.empty() && !Pocket()) {
        // The worse one is left on a top home row: walk up there first.
        return WalkToDump();
    }
    const auto opened = OpenBackpackOf(held);
    if (!opened || !OpenUpgradePanel(true)) {
        ClosePanels();
        return false;
    }
    if (!occupant.empty()) {
        const auto cell = Pocket();
        if (!cell) {
            ClosePanels();
            return false;
        }
        Do(DragTo(occupant, *cell));
        Do(RunFrames{5});
        Look();
        memory_.Left(*cell, occupantId);
    }
    Do(DragToUi{opened->card, upgradeSlot});
    Do(RunFrames{5});
    Look();
    const bool fitted = std::find(s_.player.upgrades.begin(), s_.player.upgrades.end(), id) !=
                        s_.player.upgrades.end();
    ClosePanels();
    Say((fitted ? "fitted " : "could not fit ") + id);
    return fitted;
}

bool Bot::AddCarriages() {
    // A carriage card goes onto a free home cell next to the train's tail.
    std::optional<SlotView> carriage;
    for (const BackpackView& b : s_.backpacks) {
        for (const SlotView& slot : b.slots) {
            const Recipe* r = stock_.Find(slot.id);
            if (!carriage && r != nullptr && r->kind == "Carriage" && !slot.card.empty()) {
                carriage = slot;
            }
        }
    }
    if (carriage) {
        carriage = OpenBackpackOf(*carriage);
    }
    if (!carriage) {
        ClosePanels();
        return false;
    }
    const std::string card = carriage->card;
    const Train train = CurrentTrain();
    const Pos tail = train.cells.back();
    for (Pos d : kSteps) {
        const Pos cell = tail + d;
        if (cell.y >= kSurfaceRows || !s_.OnBoard(cell) || !s_.At(cell).empty() ||
            train.Has(cell) || !Tappable(cell)) {
            continue;
        }
        const std::size_t before = s_.train.size();
        Do(DragTo(card, cell));
        Do(RunFrames{5});
        Look();
        ClosePanels();
        return s_.train.size() > before;
    }
    ClosePanels();
    return false;
}

const Recipe* Bot::NextCraftable() const {
    // In build order; a later card may go first only with what the earlier ones leave.
    std::map<std::string, int> reserved;
    for (const Stock::Goal& g : stock_.Open(s_)) {
        const Recipe* r = stock_.Find(g.id);
        if (r == nullptr) {
            continue;
        }
        bool enough = true;
        for (const auto& [id, n] : r->needs) {
            const auto kept = reserved.find(id);
            enough = enough && s_.Carried(id) - (kept == reserved.end() ? 0 : kept->second) >= n;
        }
        // Carriages wait their turn: a lone car turns round anywhere, a train does not.
        if (enough && (r->kind != "Carriage" || reserved.empty())) {
            return r;
        }
        for (const auto& [id, n] : r->needs) {
            reserved[id] += n;
        }
    }
    return nullptr;
}

bool Bot::Craft() {
    const SlotView* free = FreeBackpackSlot();
    if (free == nullptr) {
        return false;
    }
    const Recipe* recipe = NextCraftable();
    if (recipe == nullptr || s_.crafting.empty()) {
        return false;
    }
    Say("to make " + recipe->id);
    // The nearest station, walked up to until a finger reaches it.
    const CraftingView* station = &s_.crafting.front();
    for (const CraftingView& c : s_.crafting) {
        if (Distance(c.pos, s_.player.pos) < Distance(station->pos, s_.player.pos)) {
            station = &c;
        }
    }
    const Pos at = station->pos;
    const std::size_t index = static_cast<std::size_t>(station - s_.crafting.data());
    if (!Tappable(at)) {
        const Terrain terrain = memory_.Plan(s_);
        const CostField guide(terrain, {at}, 1, true);
        const auto walk = FindWalk(
            terrain, CurrentTrain(),
            [at](const Train& t) {
                const Pos d = at - t.head();
                return std::abs(d.x) <= 1 && std::abs(d.y) <= 2;
            },
            guide);
        return walk && FollowWalk(*walk);
    }
    if (!s_.crafting[index].shown) {
        Tap(at);
        Do(RunFrames{5});
        Look();
    }
    if (index >= s_.crafting.size() || !s_.crafting[index].shown) {
        return false;
    }
    const int page = PageOf(recipe->kind);
    for (int turns = 0; turns < 6 && s_.crafting[index].page != page; ++turns) {
        Do(TapUi{s_.crafting[index].right});
        Do(RunFrames{2});
        Look();
    }
    const CraftingView& panel = s_.crafting[index];
    std::string entry;
    for (const auto& [path, id] : panel.entries) {
        if (id == recipe->id) {
            entry = path;
        }
    }
    if (entry.empty()) {
        Do(TapUi{panel.cancel});
        return false;
    }
    Do(TapUi{entry});
    Do(RunFrames{2});
    Look();
    const int before = s_.Carried(recipe->id);
    if (s_.crafting[index].chosen == recipe->id && s_.crafting[index].confirm.interactable) {
        Do(TapUi{s_.crafting[index].confirm.path});
        Do(RunFrames{5});
        Look();
    }
    const bool made = s_.Carried(recipe->id) > before;
    if (made) {
        result_.made.push_back(recipe->id);
        Say("made " + recipe->id);
    }
    if (index < s_.crafting.size() && s_.crafting[index].shown) {
        Do(TapUi{s_.crafting[index].cancel});
        Do(RunFrames{2});
        Look();
    }
    return made;
}

}  // namespace bot
