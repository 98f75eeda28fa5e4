#pragma once
// What the screen shows a player at one moment, read straight from the game: the board
// cells whose views are on, the bars' figures, the train, the open and closed panels with
// their slots and titles, and the front screens. Both the state dump's on-screen keys and
// the bot's eyes read it, so that the two cannot tell different stories.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class CardManager;
struct GameSceneRefs;

/// A board cell whose card view is on. `id` and `stack` belong to the card lying there;
/// whether a player can read them is `hidden` (fog) and `faceUp` (a face, not a back).
struct ShownCell {
    int x = 0;
    int y = 0;
    std::string id;
    bool hidden = false;
    bool faceUp = false;
    int digs = 0;  ///< digs the card has taken
    int stack = 0;
};

struct ShownBoard {
    int width = 0;
    int height = 0;
    std::vector<ShownCell> cells;  ///< row by row, only the cells whose views are on
};

/// The board as the screen shows it now.
ShownBoard BoardShown(const CardManager& board);

struct ShownSlot {
    std::string path;
    std::string card;  ///< the held card's own path; empty for a free slot
    std::string id;
    int stack = 0;
};

struct ShownBackpack {
    std::string owner;
    int x = 0;
    int y = 0;
    std::string panel;
    bool shown = false;
    std::vector<ShownSlot> slots;
};

struct ShownUpgradeSlot {
    std::string path;
    std::string kind;  ///< "Drill", "Engine", "Detector", "Attachment" or "All"
    std::string card;
    std::string id;
};

struct ShownCrafting {
    int x = 0;
    int y = 0;
    std::string panel;
    bool shown = false;
    int page = 0;
    std::string title;
    std::vector<std::pair<std::string, std::string>> entries;  ///< (path, id)
    std::string chosen;
    std::string confirm;
    bool confirmInteractable = false;
    std::string left, right, cancel;
};

struct ShownPlayer {
    int x = 0;
    int y = 0;
    int fuel = 0, fuelLimit = 0, fuelConsumption = 0;
    int hp = 0, hpLimit = 0;
    int excavationDepth = 0, detectionRange = 0;
    std::vector<std::string> upgrades;
};

struct ShownMember {
    std::string id;
    int x = 0;
    int y = 0;
};

struct ShownScreen {
    bool inPlay = false;  ///< the board and the player are there
    long rounds = 0;
    ShownPlayer player;
    std::vector<ShownMember> train;
    ShownBoard board;
    std::vector<ShownBackpack> backpacks;
    bool upgradePanelThere = false;
    std::string upgradePanel;
    bool upgradePanelShown = false;
    std::vector<ShownUpgradeSlot> upgradeSlots;
    std::vector<ShownCrafting> crafting;
    std::vector<std::pair<int, int>> dropSlots;
    std::string sensingButton;
    bool sensingShown = false;
    std::vector<std::string> upgradeButtons;
    std::optional<std::string> popup;  ///< the info popup's name
    bool consentThere = false;
    std::string consentToggle, consentConfirm;
    bool consentTicked = false;
    bool chatting = false;
    std::string chatClick;
    bool theEnd = false;
    bool endCamera = false;  ///< the ending's camera is in front of the player's
    bool endScreen = false;  ///< the run's figures are up
    long endRounds = 0;
    double endSeconds = 0;
};

/// Everything above, read from the running scene.
ShownScreen ReadShownScreen(engine::Scene& scene, const GameSceneRefs& refs);

}  // namespace game
