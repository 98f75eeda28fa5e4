#pragma once
// The board component: the grid and its coordinates, the catalogue, the templates views
// are cloned from, the player's record and view, the cameras, map generation, rounds,
// visibility, spawning and the player's death.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/board/BoardModel.h"
#include "game/card/StoryCues.h"
#include "game/record/Card.h"
#include "game/record/CardCollection.h"
#include "game/record/CardGrid.h"
#include "game/record/PlayerCard.h"
#include "game/record/Rules.h"

namespace engine {
class BoxCollider2D;
class Button;
class EffectPlayer;
class VirtualCamera;
}  // namespace engine

namespace game {

class BackpackCardDisplay;
struct BoardLayout;
struct MapTables;
class CardDisplay;
class CardLayout;
class CardSlot;
class CarriageCardDisplay;
class LightFurnaceCardDisplay;
class PlayerCardDisplay;
class PropertylPanel;
class UICardDisplay;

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
    /// The board position of a cell's centre, in the board layout's space.
    engine::Vector2 PosCconversion(engine::Vector2 pos) const;
    /// The record in the cell. A cell off the board reads as the nearest edge cell, so
    /// that the reaches around the player (visibility, fog, blasts, drop slots) need no
    /// bounds check and never fail near an edge.
    CardPtr GetCard(float x, float y) const;
    /// The same, each coordinate truncated to a whole number first.
    CardPtr GetCard(engine::Vector2 pos) const;
    /// Whether `pos` is a cell of the board (the lookups above clamp instead).
    bool IsOnBoard(engine::Vector2 pos) const;
    /// A cell of the board that holds no card.
    bool IsFreeCell(engine::Vector2 pos) const;
    /// Puts the record into the cell of its `pos`; a position off the board is ignored.
    void AddCardGrid(const CardPtr& card);
    /// Empties the cell; a position off the board is ignored.
    void RemoveCardGrid(engine::Vector2 pos);
    /// The board's state, which the verbs below change; the views show what changed.
    BoardModel& model() { return model_; }
    const BoardModel& model() const { return model_; }
    /// The board's cells (the model's).
    const CardGrid& cardGrid() const { return model_.grid(); }
    /// The player's record: the model's once the game has started, the authored record
    /// before. The model is its one owner; the board keeps no record of its own.
    const std::shared_ptr<PlayerCard>& player() const {
        return model_.player() != nullptr ? model_.player() : authoredPlayer;
    }

    // --- the model's verbs, each followed by the views showing what it changed --------
    /// Moves the record from its cell to `to`.
    void MoveCard(const CardPtr& card, engine::Vector2 to);
    /// The same, but a record that has taken the cell being left meanwhile keeps it.
    void ReturnCard(const CardPtr& card, engine::Vector2 to);
    /// Takes the record off the board towards `onto`, where a train member stands and keeps
    /// its cell: the card is on its way into that member's backpack.
    void TakeCardOff(const CardPtr& card, engine::Vector2 onto);
    /// Uncovers the record (uncovered air vanishes).
    void UncoverCard(const CardPtr& card);
    /// What a round does to one card: gravity, countdowns and blasts.
    void ActOnRound(const CardPtr& card);
    /// The train one step, the player to `to`; `afterMember(k)` runs after member k's.
    void StepTrain(const PlayerCard& train, engine::Vector2 to,
                   const std::function<void(std::size_t)>& afterMember);
    /// The whole train one row towards the surface.
    void FallTrain(const PlayerCard& train);
    /// The carriage joins the player's train at its tail; false when it already rides.
    bool CoupleCarriage(const std::shared_ptr<CarriageCard>& carriage);
    /// The carriage leaves the player's train, which closes up behind it.
    bool UncoupleCarriage(const CarriageCard& carriage);
    /// Shows the changes the model has made since the last time: glides, vanishing cards
    /// and blasts.
    void ShowChanges();
    /// A card view tells the board which record it shows, so that changes reach it.
    void ShowsRecord(CardDisplay& view);
    void StopsShowing(const CardDisplay& view);
    /// The view that shows the record on the board, if any.
    CardDisplay* ViewOf(const Card& record) const;
    /// 1 on the rows where gravity pulls, 0 above them.
    int GetGravity(float high) const { return high > rules::kGravityRow ? 1 : 0; }
    /// The authored record of this identifier (or name) in the catalogue; never a copy.
    CardPtr GetCardSO(const std::string& id) const;
    /// Writes the occupied cells to the log, one line per row, deepest first.
    void DebugCardGrid() const;
    /// The card of the fixed placement at `pos`, or none.
    CardPtr GetReplaceCard(engine::Vector2 pos) const;

    // --- map generation --------------------------------------------------------------
    /// The map routine, not yet started; LoadNum is told each finished row.
    engine::Routine CreateMap(std::function<void(int)> LoadNum);
    /// Fills the fixed placements: the air pockets, the two buried devices and the column
    /// between the surface and the player's start.
    void SetReplaceCard();

    // --- game start, rounds, visibility ----------------------------------------------
    /// Spawns the player and the crafting stations, binds the bars and the sensing button,
    /// switches on the views around the player and tells the story the game has started.
    void StartGame();
    /// Starts a saved game in place of a new one: the player at `playerCell`, then
    /// `layBoard` lays the rest (the crafting panels can ask about the train by then), then
    /// the bars, the views around the player and the sensing button as StartGame does. The
    /// story is not told: whoever resumes the game resumes the story.
    void StartSavedGame(engine::Vector2 playerCell, const std::function<void()>& layBoard);
    /// One round: every card on the grid acts, row by row.
    void NextRound();
    /// Switches on the views in the square around the player (views are never switched
    /// off here).
    void SetCardVisable();
    /// Redraws the bars from the player's record, and starts the death at 0 hit points.
    void PlayerUpdate();
    /// Whether the pointer is over the interface, so that a tap there leaves the board alone.
    bool CheckPointOnUI() const;
    /// A new button in the row of upgrade-panel buttons that runs `action` when clicked.
    engine::Button* AddUpgradeViewButton(std::function<void()> action);

    // --- spawning and drop slots -----------------------------------------------------
    /// A view for the record, from the template of its class, placed on its cell (a
    /// backpack or a station gets its panel too); not initialised.
    CardDisplay* CreateCard(const CardPtr& card);
    /// Seats a copy of `player()` (the authored record before the start) at `pos` in the
    /// model and gives it its view, panels and camera.
    void CreatePlayerCard(engine::Vector2 pos);
    /// Spawn a copy of the catalogue's carriage of that kind at `pos`, initialised.
    BackpackCardDisplay* CreateBackpackCard(engine::Vector2 pos);
    CarriageCardDisplay* CreateCraftingkCard(engine::Vector2 pos);
    LightFurnaceCardDisplay* CreateLightFurnaceCard(engine::Vector2 pos);
    /// Offers drop slots for `checkTarget` on the empty cells within `num` steps of every
    /// train member.
    void CreateCardSlot(engine::GameObject& checkTarget, int num);
    /// Offers drop slots for a carriage on the cells the model lets it take, next to the
    /// train's last member, where it joins (those within `num` steps of it).
    void CreateCarrigeCardSlot(engine::GameObject& checkTarget, int num);
    /// Removes every drop slot offered.
    void DelectCardSlot();
    /// The front-most card view or drop slot under `worldPoint`, or null: what a dragged
    /// interface card is over.
    engine::GameObject* DragHitAt(engine::Vector2 worldPoint) const;
    /// Lays a record dragged out of a panel on `cell` through the model (a carriage only
    /// next to the train's tail, where it couples; the record leaves its slot) and gives it
    /// its view. False, and nothing changed, when the model refuses the cell.
    bool PutOnBoard(const CardPtr& record, engine::Vector2 cell);

    // --- death -----------------------------------------------------------------------
    /// The death: fade to black, carry the train home losing some stored cards, refill,
    /// fade back in.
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
    /// The authored player record: the game's start seats a copy of it in the model.
    std::shared_ptr<PlayerCard> authoredPlayer;
    engine::Ref<PlayerCardDisplay> playerDisplay;
    engine::Ref<engine::VirtualCamera> playerCamera;
    engine::Ref<engine::VirtualCamera> theEndCamera;
    std::vector<engine::Ref<CardSlot>> slotList;
    engine::Ref<PropertylPanel> propertylPanel;
    int maxExcavationCount = 0;
    std::shared_ptr<const CardCollection> cardCollection;
    engine::Ref<engine::GameObject> buttonLayout;
    engine::Ref<engine::GameObject> upgradeViewButtonPrefab;
    engine::Vector2 mapSize;
    bool showAllMap = false;
    bool createMode = false;
    engine::Ref<engine::EffectPlayer> deadBlack;
    /// Set by the story when it wakes.
    StoryCues storyCues;
    /// A hand-made board that replaces map generation; none for a generated board.
    std::shared_ptr<const BoardLayout> customBoard;
    /// The generator's row bands and fixed placements; without them it places nothing.
    std::shared_ptr<const MapTables> mapTables;

    /// True while a death sequence runs (a second one is not started meanwhile).
    bool isDying() const { return dying_; }
    /// Rounds run since the game began (for the state dump).
    long roundsPlayed() const { return model_.rounds(); }
    /// The rounds a resumed game had played.
    void SetRoundsPlayed(long rounds) { model_.RestoreRounds(rounds); }

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDestroy() override;
    /// Tells the crafting panels about the player's train and creative mode.
    void SetCraftingCues();
    /// Takes that back, when the board goes before the panels' manager.
    void ClearCraftingCues();
    /// Tells the panels whose statistics a fitted upgrade changes: the board's player.
    void SetBoardPlayerCue();
    /// Tells the interface cards of the scene how to reach the board.
    void SetUICardCues();
    /// What every start ends with: the bars follow the player, the views around the
    /// player are on, and the sensing button senses.
    void FinishStart();
    void PlaceGeneratedCard(int x, int y);
    /// Lays the hand-made board's card at `cell`, if it has one; true when the board
    /// decides the cell (so that nothing is generated there).
    bool PlaceBoardCell(engine::Vector2 cell);
    /// Lays the hand-made board's cards on the rows above `row`, which are not generated.
    void PlaceBoardAbove(int row);
    /// The hand-made board's player statistics, upgrades, backpack and train.
    void ApplyBoardStart();
    void LoseStoredCards(BackpackCardDisplay& backpack);
    /// Puts every member of the train into its home cell, each in a free cell of its own.
    void CarryTrainHome();
    /// The cell member k of the train goes home to: its home cell, or the nearest free
    /// surface cell when that is taken or off the board.
    engine::Vector2 HomeCellFor(int k) const;
    CardPtr ChooseBandCard(int x, int y);
    /// One drop slot on `cell`.
    void OfferSlot(engine::Vector2 cell, engine::GameObject& checkTarget, bool forCarriage);

    int gravity = 0;
    std::vector<ReplaceCard> replaceCards;
    bool dying_ = false;
    BoardModel model_;
    /// The view of each record on the board, for showing the model's changes.
    std::unordered_map<const Card*, engine::Ref<CardDisplay>> views_;
    /// Reused by every drag frame's point query.
    mutable std::vector<engine::BoxCollider2D*> dragHits_;
};

}  // namespace game
