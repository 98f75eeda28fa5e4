#pragma once
// What the soak reads of a running game: the board, the train, the panels and the
// interface cards in them, found from the game's own objects.

#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {
class CardManager;
class CarriageDisplay;
class PlayerCardDisplay;
class UICardDisplay;
}  // namespace game

namespace soak {

struct PanelLook {
    const game::CarriageDisplay* display = nullptr;
    std::string kind;  ///< "backpack", "upgrade", "crafting"
    bool shown = false;
};

struct HeldCard {
    const game::UICardDisplay* card = nullptr;
    std::string path;      ///< the interface card's own object
    std::string slotPath;  ///< the slot holding it
    bool panelShown = false;
};

/// The names a panel's own close control goes by.
std::vector<std::string> DefaultCloseNames();

class GameLook {
public:
    explicit GameLook(app::GameSession& session,
                      std::vector<std::string> closeNames = DefaultCloseNames())
        : session_(session), closeNames_(std::move(closeNames)) {}

    game::CardManager* board() const;
    game::PlayerCardDisplay* playerView() const;
    /// Every train member's cell, the player first; empty before the game starts.
    std::vector<engine::Vector2> TrainCells() const;
    std::vector<PanelLook> Panels() const;
    /// Every interface card in a slot of a backpack or upgrade panel.
    std::vector<HeldCard> HeldCards() const;
    /// Every slot of the backpack and upgrade panels.
    std::vector<std::string> SlotPaths() const;
    /// The buttons a finger could press in `panel` now, by path.
    std::vector<std::string> ButtonsOf(const game::CarriageDisplay& panel) const;
    /// The panel's own control that closes it: a button with one of the close names.
    /// Null when there is none.
    const engine::GameObject* CloseControlOf(const game::CarriageDisplay& panel) const;
    /// The click panel of the chat in progress, or null when no chat is on.
    const engine::GameObject* ChatClickPanel() const;
    /// The close control of an overlay open over the panels (the settings, the chat log),
    /// front-most first; none when neither is open.
    const engine::GameObject* OpenOverlayClose(std::string& name) const;
    /// What a tap at the centre of `object` reaches first: `object` itself (or a part of
    /// it) when nothing covers it. Null when nothing there takes a tap.
    const engine::GameObject* FrontMostAtCentreOf(const engine::GameObject& object) const;
    bool IsFrontMostAtItsCentre(const engine::GameObject& object) const {
        return FrontMostAtCentreOf(object) == &object;
    }
    /// The panel `object` belongs to, or null.
    static const game::CarriageDisplay* PanelOf(const engine::GameObject& object);

private:
    app::GameSession& session_;
    std::vector<std::string> closeNames_;
};

}  // namespace soak
