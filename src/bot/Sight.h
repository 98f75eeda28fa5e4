#pragma once
// What a player can see on the screen at one moment, read from the driver's dump: the
// uncovered board (a card face only where it is turned up), the bars, the train and the
// panels. Covered cards and the faces of face-down cards are never read.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/Pos.h"

namespace bot {

/// One board cell as it looks.
struct Seen {
    enum class Kind : unsigned char {
        Empty,     ///< nothing lies there
        Covered,   ///< fog: some card, maybe cave air
        FaceDown,  ///< an uncovered card showing its back
        FaceUp,    ///< an uncovered card showing its face (id known)
    };
    Kind kind = Kind::Empty;
    std::string id;  ///< only for FaceUp
    int stack = 0;   ///< only for FaceUp: the number drawn on the card
    int wear = 0;    ///< uncovered: the wear its pips show (0 for none drawn)

    bool empty() const { return kind == Kind::Empty; }

    friend bool operator==(const Seen&, const Seen&) = default;
};

struct SlotView {
    std::string path;
    std::string card;  ///< the interface card's own path; empty for a free slot
    std::string id;
    int stack = 0;
    bool free() const { return id.empty(); }

    friend bool operator==(const SlotView&, const SlotView&) = default;
};

struct BackpackView {
    std::string owner;
    Pos pos;
    std::string panel;
    bool shown = false;
    std::vector<SlotView> slots;

    friend bool operator==(const BackpackView&, const BackpackView&) = default;
};

struct UpgradeSlotView {
    std::string path;
    std::string kind;  ///< "Drill", "Engine", "Detector", "Attachment"
    std::string card;
    std::string id;

    friend bool operator==(const UpgradeSlotView&, const UpgradeSlotView&) = default;
};

struct ButtonView {
    std::string path;
    bool interactable = true;

    friend bool operator==(const ButtonView&, const ButtonView&) = default;
};

struct CraftingView {
    Pos pos;
    std::string panel;
    bool shown = false;
    int page = 0;
    std::string title;
    std::vector<std::pair<std::string, std::string>> entries;  ///< (path, id)
    std::string chosen;
    ButtonView confirm;
    std::string left, right, cancel;

    friend bool operator==(const CraftingView&, const CraftingView&) = default;
};

struct PlayerView {
    Pos pos;
    int fuel = 0, fuelLimit = 0, fuelConsumption = 0;
    int hp = 0, hpLimit = 0;
    int excavationDepth = 0, detectionRange = 0;
    std::vector<std::string> upgrades;

    friend bool operator==(const PlayerView&, const PlayerView&) = default;
};

struct Member {
    std::string id;
    Pos pos;

    friend bool operator==(const Member&, const Member&) = default;
};

struct Sight {
    std::string phase;
    double time = 0;
    long frame = 0;
    long rounds = 0;
    PlayerView player;
    std::vector<Member> train;
    int width = 0, height = 0;
    std::vector<Seen> cells;  ///< row by row
    /// Row by row, whether the cell is on screen now; the rest of `cells` is what the bot
    /// remembers (`Memory::Recall`). Empty when the dump does not say: all on screen.
    std::vector<bool> onScreen;
    std::vector<BackpackView> backpacks;
    std::vector<UpgradeSlotView> upgradeSlots;
    std::string upgradePanel;
    bool upgradePanelShown = false;
    std::vector<CraftingView> crafting;
    std::vector<Pos> dropSlots;
    std::string sensingButton;
    bool sensingShown = false;
    std::vector<std::string> upgradeButtons;
    std::optional<std::string> popup;  ///< the info popup's name
    // Front screens and story.
    bool consentShown = false;
    std::string consentToggle, consentConfirm;
    bool consentTicked = false;
    bool chatting = false;
    std::string chatClick;
    bool theEnd = false;  ///< the ending has begun
    /// The end screen is up, with the game's own count of the run's rounds and time.
    bool endScreen = false;
    long endRounds = 0;
    double endSeconds = 0;
    bool endCamera = false;

    /// Starts the board's picture before its cards are read: around the player the screen
    /// shows every cell (empty until a card is shown there), beyond it only fog.
    void LayScreen(int boardWidth, int boardHeight);
    /// A cell whose card view is on.
    void Show(Pos p, Seen seen);

    bool OnBoard(Pos p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
    const Seen& At(Pos p) const;
    bool OnScreen(Pos p) const;
    /// Which train member stands at `p`, or -1.
    int MemberAt(Pos p) const;
    /// The train's first backpack slot that holds `id`, or none.
    const SlotView* FindCard(const std::string& id) const;
    int Carried(const std::string& id) const;
    int FreeSlots() const;
    /// Slot `index` of the backpack of the train member at `owner`, while its panel is
    /// shown. An opened panel moves in front of the others and every backpack panel's path
    /// changes with it, so a slot is found again by its owner and its place.
    std::optional<SlotView> ShownSlot(Pos owner, std::size_t index) const;
};

/// Every place in the dump that `ReadSight` reads, as JSON pointers; an array's members by
/// its first one. Keys that a dump holds only at times (a popup's name, a chosen recipe)
/// are named by their parent.
const std::vector<std::string>& DumpKeysRead();

/// Reads the driver's dump. Keys of parts not built yet may be missing; a dump without a
/// grid leaves the cells to the caller (`SeeCell`).
Sight ReadSight(const nlohmann::ordered_json& dump);

/// The wear an uncovered card's pips show, from the digs it still withstands (0 for none).
int WearShown(bool hidden, int digs);

/// How a cell looks: a covered card shows fog, a face-down card its back, and only a card
/// lying face up and uncovered shows which card it is.
Seen SeeCell(bool card, bool hidden, bool faceUp, const std::string& id, int stack);

}  // namespace bot
