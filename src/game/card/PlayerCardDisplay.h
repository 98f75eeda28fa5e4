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

    // The train.
    void AddCarriage(CarriageCardDisplay& carriageCardDisplay);
    void RemoveCarriage(CarriageCardDisplay& carriageCardDisplay);
    void PickUp(CardDisplay& cardDisplay);
    bool AllCanPickUp(const CardDisplay& cardDisplay) const;
    bool AllHaveSlot() const;
    int GetCardHaveNumber(const Card& card) const;

    /// True while a step or a fall is under way.
    bool isMoving() const { return _isMoving; }
    bool isFalling() const { return _isFalling; }
    /// Whether the hover engine has already put off the coming fall once (a saved game
    /// keeps it, so that it falls when the game never interrupted would).
    bool hoverHeld() const { return _haveYunMuFaDongJi; }
    void SetHoverHeld(bool held) { _haveYunMuFaDongJi = held; }

    std::shared_ptr<PlayerCard> playerCard;
    engine::Ref<engine::EffectPlayer> excavationEffect;
    std::vector<engine::Ref<CarriageCardDisplay>> carriageCardDisplays;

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
    bool _haveYunMuFaDongJi = false;
};

}  // namespace game
