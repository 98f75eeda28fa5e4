#pragma once
// The player's card: a backpack that walks, falls, senses, digs and drags the train.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/record/PlayerCard.h"

namespace game {

class PlayerCardDisplay : public engine::Clonable<PlayerCardDisplay, BackpackCardDisplay> {
public:
    PlayerCardDisplay();

    void Init() override;
    /// Moves the whole train one step, the player going to pos.
    void MoveTo(engine::Vector2 pos) override;

    engine::Routine ContinuousMove(engine::Vector2 pos);
    bool FallCheck();
    engine::Routine Fall();
    void Sensing();
    void ExcavationOnce(bool isFree);
    void ExcavationEffect(engine::Vector2 direction);

    // The train, which the board's model keeps: these join and leave it there.
    void AddCarriage(CarriageCardDisplay& carriageCardDisplay);
    void RemoveCarriage(CarriageCardDisplay& carriageCardDisplay);
    /// Shows that the member joined (or left) the train: the panels' titles, and the
    /// upgrade button a joining member that can carry upgrades brings.
    void ShowCoupling(const Card& member, bool coupled);
    /// The train's views in train order, the player's own first: the view of each member
    /// of the model's train (none for a member shown by no view).
    std::vector<engine::Ref<CarriageCardDisplay>> carriageCardDisplays() const;
    void PickUp(CardDisplay& cardDisplay);
    bool AllCanPickUp(const CardDisplay& cardDisplay) const;
    bool AllHaveSlot() const;
    int GetCardHaveNumber(const Card& card) const;
    /// The view of the train's member, when it is a backpack shown on the board.
    BackpackCardDisplay* BackpackViewOf(const CarriageCard& member) const;

    /// True while a step or a fall is under way.
    bool isMoving() const { return _isMoving; }
    bool isFalling() const { return _isFalling; }

    std::shared_ptr<PlayerCard> playerCard;
    engine::Ref<engine::EffectPlayer> excavationEffect;

protected:
    void FrameStep() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct Cell {
        int x;
        int y;
    };
    Cell WorldToGridPosition(engine::Vector3 worldPosition) const;
    bool CanMoveTo(int x, int y) const;
    /// What follows each member's step, looking at the player: uncovering, visibility,
    /// the surface refill, the depth stories and the cameras.
    void AfterMemberStep();
    /// The player's view is still gliding to its cell.
    bool IsGliding() const;

    bool _isMoving = false;
    bool _isFalling = false;
};

}  // namespace game
