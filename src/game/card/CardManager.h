#pragma once
// The board component: the grid and its coordinates, the catalogue, the templates views
// are cloned from, the player's record and view, the cameras, map generation, rounds,
// visibility, spawning and the player's death.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/card/StoryCues.h"
#include "game/record/Card.h"
#include "game/record/CardCollection.h"
#include "game/record/CardGrid.h"
#include "game/record/PlayerCard.h"

namespace engine {
class Button;
class EffectPlayer;
class VirtualCamera;
}  // namespace engine

namespace game {

class BackpackCardDisplay;
class CardDisplay;
class CardLayout;
class CardSlot;
class CarriageCardDisplay;
class LightFurnaceCardDisplay;
class PlayerCardDisplay;
class PropertylPanel;

class CardManager : public engine::Clonable<CardManager> {
public:
    /// One fixed placement of the map.
    struct ReplaceCard {
        ReplaceCard(float x, float y, const std::string& id);
        ReplaceCard(float x, float y, CardPtr card_) : pos(x, y), card(std::move(card_)) {}
        engine::Vector2 pos;
        CardPtr card;
    };

    /// The one board component; set when it wakes.
    static CardManager* instance;

    CardManager() = default;
    CardManager(const CardManager& other) = default;
    ~CardManager() override;

    // --- grid and catalogue ----------------------------------------------------------
    engine::Vector2 PosCconversion(engine::Vector2 pos) const;
    CardPtr GetCard(float x, float y) const;
    CardPtr GetCard(engine::Vector2 pos) const;
    void AddCardGrid(const CardPtr& card);
    void RemoveCardGrid(engine::Vector2 pos);
    int GetGravity(float high) const { return high > 43.0f ? 1 : 0; }
    CardPtr GetCardSO(const std::string& id) const;
    void DebugCardGrid() const;
    CardPtr GetReplaceCard(engine::Vector2 pos) const;

    // --- map generation --------------------------------------------------------------
    /// The map routine, not yet started; LoadNum is told each finished row.
    engine::Routine CreateMap(std::function<void(int)> LoadNum);
    void SetReplaceCard();

    // --- game start, rounds, visibility ----------------------------------------------
    void StartGame();
    void NextRound();
    void SetCardVisable();
    void PlayerUpdate();
    bool CheckPointOnUI() const;
    engine::Button* AddUpgradeViewButton(std::function<void()> action);

    // --- spawning and drop slots -----------------------------------------------------
    CardDisplay* CreateCard(const CardPtr& card);
    void CreatePlayerCard(engine::Vector2 pos);
    BackpackCardDisplay* CreateBackpackCard(engine::Vector2 pos);
    CarriageCardDisplay* CreateCraftingkCard(engine::Vector2 pos);
    LightFurnaceCardDisplay* CreateLightFurnaceCard(engine::Vector2 pos);
    void CreateCardSlot(engine::GameObject& checkTarget, int num);
    void CreateCarrigeCardSlot(engine::GameObject& checkTarget, int num);
    void DelectCardSlot();

    // --- death -----------------------------------------------------------------------
    engine::Routine PlayerDead();

    // Fields, set by the scene builder unless noted.
    engine::Vector2 cardSize;
    engine::Vector2 spacing;
    engine::Ref<CardLayout> mainCardLayout;
    engine::Ref<engine::GameObject> objectCardDisplayPrefab;
    engine::Ref<engine::GameObject> playCardDisplayPrefab;
    engine::Ref<engine::GameObject> backpackCardDisplayPrefab;
    engine::Ref<engine::GameObject> craftingCardDisplayPrefab;
    engine::Ref<engine::GameObject> lightFurnaceCardDisplayPrefab;
    engine::Ref<engine::GameObject> carriageCardDisplayPrefab;
    engine::Ref<engine::GameObject> cardSlotPrefab;
    /// The authored player record until the game starts, then the player's own copy.
    std::shared_ptr<PlayerCard> player;
    engine::Ref<PlayerCardDisplay> playerDisplay;
    engine::Ref<engine::VirtualCamera> playerCamera;
    engine::Ref<engine::VirtualCamera> theEndCamera;
    std::vector<engine::Ref<CardSlot>> slotList;
    engine::Ref<PropertylPanel> propertylPanel;
    int maxExcavationCount = 0;
    CardGrid cardGrid;
    std::shared_ptr<const CardCollection> cardCollection;
    engine::Ref<engine::GameObject> buttonLayout;
    engine::Ref<engine::GameObject> upgradeViewButtonPrefab;
    engine::Vector2 mapSize;
    bool showAllMap = false;
    bool createMode = false;
    engine::Ref<engine::EffectPlayer> deadBlack;
    /// Set by the story when it wakes.
    StoryCues storyCues;

    /// True while a death sequence runs (a second one is not started meanwhile).
    bool isDying() const { return dying_; }
    /// Rounds run since the game began (for the state dump).
    long roundsPlayed() const { return rounds_; }

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDestroy() override;
    /// Tells the crafting panels about the player's train and creative mode, and passes
    /// their word of a make on to the story.
    void SetCraftingCues();
    /// Takes that back, when the board goes before the panels' manager.
    void ClearCraftingCues();
    void PlaceGeneratedCard(int x, int y);
    void LoseStoredCards(BackpackCardDisplay& backpack);
    CardPtr ChooseBandCard(int x, int y) const;
    /// Clamps one coordinate to a cell index of a grid dimension of `size` cells.
    static int ClampToGrid(float coordinate, int size);
    /// Drop slots on the empty cells of the diamond of radius num around `center`.
    void OfferSlotsAround(engine::Vector2 center, engine::GameObject& checkTarget, int num,
                          bool forCarriage);

    int gravity = 0;
    std::vector<ReplaceCard> replaceCards;
    bool dying_ = false;
    long rounds_ = 0;
};

}  // namespace game
