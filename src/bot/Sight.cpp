/*
 * Turns the driver's JSON dump into a Sight value and answers lookups on its board, train and
 * backpacks. ReadSight fills the struct section by section through small helpers that give an
 * empty string, 0 or false when a key is missing or has another type. The player is read before
 * the board, because LayScreen centres the visible window on the player's position and Show then
 * puts the listed cards over it. Cells pass through SeeCell, so ids and stacks survive only for
 * uncovered, face-up cards. The lookups afterwards scan the filled vectors and change nothing.
 */
#include "bot/Sight.h"

#include <algorithm>
#include <cstdlib>

namespace bot {
namespace {

using Json = nlohmann::ordered_json;

// Coordinates may come as fractions and are cut towards zero, so [25.0, 3.7] becomes (25, 3). A
// missing or too short array gives (0, 0), which is also a real cell; a non-number inside the
// array makes the JSON library throw.
Pos ReadPos(const Json& j) {
    if (!j.is_array() || j.size() < 2) {
        return {};
    }
    return {static_cast<int>(j[0].get<double>()), static_cast<int>(j[1].get<double>())};
}

std::string Text(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Read through double so that whole and fractional JSON numbers both work; 2.9 becomes 2.
int Int(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? static_cast<int>(it->get<double>()) : 0;
}

// Only a JSON true counts: a number such as 1 reads as false.
bool Flag(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// Null means no card; anything else counts as one. The wear is set separately because SeeCell
// doesn't take it, and unlike id and stack it is kept for a face-down card too.
Seen ReadCell(const Json& c) {
    if (c.is_null()) {
        return {};
    }
    Seen seen = SeeCell(true, Flag(c, "hide"), Flag(c, "front"), Text(c, "id"), Int(c, "stack"));
    seen.wear = WearShown(Flag(c, "hide"), Int(c, "count"));
    return seen;
}

// A slot without an id gets an empty one, which is what SlotView::free() tests.
SlotView ReadSlot(const Json& j) {
    return {Text(j, "path"), Text(j, "card"), Text(j, "id"), Int(j, "stack")};
}

void ReadPlayer(const Json& p, PlayerView& v) {
    v.pos = ReadPos(p.value("pos", Json()));
    v.fuel = Int(p, "fuel");
    v.fuelLimit = Int(p, "fuelLimit");
    v.fuelConsumption = Int(p, "fuelConsumption");
    v.hp = Int(p, "hp");
    v.hpLimit = Int(p, "hpLimit");
    v.excavationDepth = Int(p, "excavationDepth");
    v.detectionRange = Int(p, "detectionRange");
    for (const Json& u : p.value("upgrades", Json::array())) {
        v.upgrades.push_back(u.get<std::string>());
    }
}

// Cells that the rows don't cover stay empty, not fogged. onScreen is left without entries, which
// OnScreen takes as the whole board being in view.
void ReadGrid(const Json& g, Sight& s) {
    s.width = Int(g, "width");
    s.height = Int(g, "height");
    s.cells.assign(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height), {});
    const Json& rows = g.at("rows");
    for (int y = 0; y < s.height && y < static_cast<int>(rows.size()); ++y) {
        const Json& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < s.width && x < static_cast<int>(row.size()); ++x) {
            s.cells[static_cast<std::size_t>(y * s.width + x)] =
                ReadCell(row[static_cast<std::size_t>(x)]);
        }
    }
}

// The screen around the player: an empty cell there shows as empty; beyond it only the
// cards whose views are on are seen.
constexpr int kScreenHalfWidth = 5;
// With half sizes 5 and 6 the window spans 11 columns by 13 rows, the player's cell in the middle.
constexpr int kScreenHalfHeight = 6;

// Lays the background first, since it resets every cell and would wipe cards already shown. Needs
// s.player.pos to be set.
void ReadOnScreen(const Json& j, Sight& s) {
    s.LayScreen(Int(j, "width"), Int(j, "height"));
    for (const Json& c : j.value("cells", Json::array())) {
        s.Show(ReadPos(c.value("at", Json())), ReadCell(c));
    }
}

void ReadCrafting(const Json& list, Sight& s) {
    for (const Json& c : list) {
        CraftingView v;
        v.pos = ReadPos(c.value("pos", Json()));
        v.panel = Text(c, "panel");
        v.shown = Flag(c, "shown");
        v.page = Int(c, "page");
        v.title = Text(c, "title");
        for (const Json& e : c.value("entries", Json::array())) {
            v.entries.emplace_back(Text(e, "path"), Text(e, "id"));
        }
        // The const operator[] must not be used on an absent key, hence the contains test before
        // it.
        if (c.contains("chosen") && c["chosen"].is_string()) {
            v.chosen = c["chosen"].get<std::string>();
        }
        // Without a confirm object the view keeps ButtonView's defaults, an empty path with
        // interactable true, so interactable alone doesn't tell that a button is there.
        if (const auto it = c.find("confirm"); it != c.end() && it->is_object()) {
            v.confirm = {Text(*it, "path"), Flag(*it, "interactable")};
        }
        v.left = Text(c, "left");
        v.right = Text(c, "right");
        v.cancel = Text(c, "cancel");
        s.crafting.push_back(std::move(v));
    }
}

// For the consent and end screens the mere presence of the object marks the screen as up; the
// fields inside only add detail. Absent sections leave the defaults of Sight.
void ReadFrontScreens(const Json& dump, Sight& s) {
    if (const auto it = dump.find("consent"); it != dump.end() && it->is_object()) {
        s.consentShown = true;
        s.consentToggle = Text(*it, "toggle");
        s.consentTicked = Flag(*it, "ticked");
        if (const auto c = it->find("confirm"); c != it->end() && c->is_object()) {
            s.consentConfirm = Text(*c, "path");
        }
    }
    if (const auto it = dump.find("dialog"); it != dump.end() && it->is_object()) {
        s.chatting = Flag(*it, "isChating");
        s.chatClick = Text(*it, "clickPanel");
    }
    if (const auto it = dump.find("story"); it != dump.end() && it->is_object()) {
        s.theEnd = Flag(*it, "isTheEnd");
    }
    if (const auto it = dump.find("cameras"); it != dump.end() && it->is_object()) {
        // The end camera counts only when its number is strictly greater; equal or missing values
        // give false.
        s.endCamera = Int(*it, "end") > Int(*it, "player");
    }
    if (const auto it = dump.find("ending"); it != dump.end() && it->is_object()) {
        s.endScreen = true;
        s.endRounds = it->value("rounds", 0L);
        s.endSeconds = it->value("seconds", 0.0);
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It is kept by hand: nothing ties it to the reads in ReadSight.
const std::vector<std::string>& DumpKeysRead() {
    static const std::vector<std::string> keys{
        "/phase",
        "/time",
        "/frame",
        "/rounds",
        "/player/pos",
        "/player/fuel",
        "/player/fuelLimit",
        "/player/fuelConsumption",
        "/player/hp",
        "/player/hpLimit",
        "/player/excavationDepth",
        "/player/detectionRange",
        "/player/upgrades",
        "/train/0/id",
        "/train/0/pos",
        "/onScreen/width",
        "/onScreen/height",
        "/onScreen/cells/0/at",
        "/onScreen/cells/0/id",
        "/onScreen/cells/0/hide",
        "/onScreen/cells/0/front",
        "/onScreen/cells/0/stack",
        "/onScreen/cells/0/count",
        "/backpacks/0/owner",
        "/backpacks/0/pos",
        "/backpacks/0/panel",
        "/backpacks/0/shown",
        "/backpacks/0/slots/0/path",
        "/backpacks/0/slots/0/card",
        "/backpacks/0/slots/0/id",
        "/backpacks/0/slots/0/stack",
        "/upgradePanel/panel",
        "/upgradePanel/shown",
        "/upgradePanel/slots/0/path",
        "/upgradePanel/slots/0/kind",
        "/upgradePanel/slots/0/card",
        "/upgradePanel/slots/0/id",
        "/crafting/0/pos",
        "/crafting/0/panel",
        "/crafting/0/shown",
        "/crafting/0/page",
        "/crafting/0/title",
        "/crafting/0/entries/0/path",
        "/crafting/0/entries/0/id",
        "/crafting/0/chosen",
        "/crafting/0/confirm/path",
        "/crafting/0/confirm/interactable",
        "/crafting/0/left",
        "/crafting/0/right",
        "/crafting/0/cancel",
        "/dropSlots/cells",
        "/buttons/sensing/path",
        "/buttons/sensing/shown",
        "/buttons/upgrade",
        "/popup",
        "/consent",
        "/dialog/isChating",
        "/dialog/clickPanel",
        "/story/isTheEnd",
        "/cameras/end",
        "/cameras/player",
    };
    return keys;
}

// A count of 1 gives 0 and a count of 3 gives 3, so 0 can mean a covered card, a missing count or
// a card with one dig left.
int WearShown(bool hidden, int digs) {
    // Pips are drawn on an uncovered card that takes more than one dig.
    return !hidden && digs >= 2 ? digs : 0;
}

// The order of the tests matters: hidden wins over faceUp, so a covered card that lies face up
// still gives only fog, without id or stack.
Seen SeeCell(bool card, bool hidden, bool faceUp, const std::string& id, int stack) {
    Seen s;
    if (!card) {
        return s;
    }
    if (hidden) {
        s.kind = Seen::Kind::Covered;
    } else if (!faceUp) {
        s.kind = Seen::Kind::FaceDown;
    } else {
        s.kind = Seen::Kind::FaceUp;
        s.id = id;
        s.stack = stack;
    }
    return s;
}

// Inside the window a cell that no card is shown for is known to be empty; outside it nothing is
// known, so it starts as fog. The window is clipped at the board's edges: with the player at (25,
// 2) it covers columns 20 to 30 and rows 0 to 8. Any earlier picture is discarded.
void Sight::LayScreen(int boardWidth, int boardHeight) {
    width = boardWidth;
    height = boardHeight;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    cells.assign(size, Seen{Seen::Kind::Covered, {}, 0});
    onScreen.assign(size, false);
    for (int y = std::max(0, player.pos.y - kScreenHalfHeight);
         y <= std::min(height - 1, player.pos.y + kScreenHalfHeight); ++y) {
        for (int x = std::max(0, player.pos.x - kScreenHalfWidth);
             x <= std::min(width - 1, player.pos.x + kScreenHalfWidth); ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            cells[i] = Seen{};
            onScreen[i] = true;
        }
    }
}

// Positions off the board are ignored. A card beyond the window is marked as on screen as well.
// LayScreen must have run before, since it sizes onScreen to match cells.
void Sight::Show(Pos p, Seen seen) {
    if (OnBoard(p)) {
        const auto i = static_cast<std::size_t>(p.y * width + p.x);
        cells[i] = std::move(seen);
        onScreen[i] = true;
    }
}

// Off the board the answer is a face-down card, so neighbours past the edge never look empty and
// callers needn't test bounds. For a board cell the reference points into cells and ends with the
// next reassignment of that vector.
const Seen& Sight::At(Pos p) const {
    static const Seen kEdge{Seen::Kind::FaceDown, {}, 0};
    if (!OnBoard(p)) {
        return kEdge;
    }
    return cells[static_cast<std::size_t>(p.y * width + p.x)];
}

bool Sight::OnScreen(Pos p) const {
    return OnBoard(p) &&
           (onScreen.empty() || onScreen[static_cast<std::size_t>(p.y * width + p.x)]);
}

int Sight::MemberAt(Pos p) const {
    for (std::size_t i = 0; i < train.size(); ++i) {
        if (train[i].pos == p) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into backpacks and is valid only while those vectors stay unchanged. Slots of
// panels that aren't shown are searched too.
const SlotView* Sight::FindCard(const std::string& id) const {
    for (const BackpackView& b : backpacks) {
        for (const SlotView& slot : b.slots) {
            if (slot.id == id) {
                return &slot;
            }
        }
    }
    return nullptr;
}

// Adds up stacks, not slots: two slots holding 3 and 2 of the card give 5.
int Sight::Carried(const std::string& id) const {
    int n = 0;
    for (const BackpackView& b : backpacks) {
        for (const SlotView& slot : b.slots) {
            n += slot.id == id ? slot.stack : 0;
        }
    }
    return n;
}

// Returns a copy, so the result stays usable after the Sight is replaced. A closed panel, an
// unknown owner or an index past the last slot gives none.
std::optional<SlotView> Sight::ShownSlot(Pos owner, std::size_t index) const {
    for (const BackpackView& b : backpacks) {
        if (b.pos == owner && b.shown && index < b.slots.size()) {
            return b.slots[index];
        }
    }
    return std::nullopt;
}

int Sight::FreeSlots() const {
    int n = 0;
    for (const BackpackView& b : backpacks) {
        for (const SlotView& slot : b.slots) {
            n += slot.free() ? 1 : 0;
        }
    }
    return n;
}

// Missing keys keep their defaults, but value() throws when a key is present with an unfitting
// type, such as text for the time.
Sight ReadSight(const Json& dump) {
    Sight s;
    s.phase = Text(dump, "phase");
    s.time = dump.value("time", 0.0);
    s.frame = dump.value("frame", 0L);
    s.rounds = dump.value("rounds", 0L);
    if (const auto it = dump.find("player"); it != dump.end()) {
        ReadPlayer(*it, s.player);
    }
    for (const Json& m : dump.value("train", Json::array())) {
        s.train.push_back({Text(m, "id"), ReadPos(m.value("pos", Json()))});
    }
    // onScreen takes precedence over grid. With neither, width and height stay 0 and OnBoard is
    // false for every position.
    if (const auto it = dump.find("onScreen"); it != dump.end() && it->is_object()) {
        ReadOnScreen(*it, s);
    } else if (const auto grid = dump.find("grid"); grid != dump.end() && grid->is_object()) {
        ReadGrid(*grid, s);  // a board drawn by hand: all of it in sight
    }
    for (const Json& b : dump.value("backpacks", Json::array())) {
        BackpackView v{Text(b, "owner"),
                       ReadPos(b.value("pos", Json())),
                       Text(b, "panel"),
                       Flag(b, "shown"),
                       {}};
        for (const Json& slot : b.value("slots", Json::array())) {
            v.slots.push_back(ReadSlot(slot));
        }
        s.backpacks.push_back(std::move(v));
    }
    if (const auto it = dump.find("upgradePanel"); it != dump.end() && it->is_object()) {
        s.upgradePanel = Text(*it, "panel");
        s.upgradePanelShown = Flag(*it, "shown");
        for (const Json& slot : it->value("slots", Json::array())) {
            // Here the kind stands between path and card, unlike in a backpack slot; the order
            // must follow the fields of UpgradeSlotView.
            s.upgradeSlots.push_back(
                {Text(slot, "path"), Text(slot, "kind"), Text(slot, "card"), Text(slot, "id")});
        }
    }
    ReadCrafting(dump.value("crafting", Json::array()), s);
    if (const auto it = dump.find("dropSlots"); it != dump.end() && it->is_object()) {
        for (const Json& c : it->value("cells", Json::array())) {
            s.dropSlots.push_back(ReadPos(c));
        }
    }
    if (const auto it = dump.find("buttons"); it != dump.end()) {
        if (const auto sensing = it->find("sensing"); sensing != it->end()) {
            s.sensingButton = Text(*sensing, "path");
            s.sensingShown = Flag(*sensing, "shown");
        }
        for (const Json& b : it->value("upgrade", Json::array())) {
            s.upgradeButtons.push_back(b.get<std::string>());
        }
    }
    // Without a popup object the optional stays unset; an object lacking a name still sets it, to
    // an empty string, so a test for a popup should ask has_value().
    if (const auto it = dump.find("popup"); it != dump.end() && it->is_object()) {
        s.popup = Text(*it, "name");
    }
    ReadFrontScreens(dump, s);
    return s;
}

}  // namespace bot
