#pragma once
// Random play biased as a player plays: mostly taps next to and in line with the train,
// now and then long presses, drags of interface cards, the panels' buttons, sensing and
// pauses. Each move is one script line, so a run can be written out and replayed.

#include <string>

#include "GameLook.h"
#include "SoakRandom.h"

namespace soak {

class PlayerModel {
public:
    PlayerModel(const GameLook& look, SoakRandom& random) : look_(look), random_(random) {}

    /// The next line of the script.
    std::string NextMove();

    /// A tap on the close control of an open panel, or empty when no panel is open, none
    /// has one or a chat covers them; `panel` tells which panel it closes.
    std::string ClosePanelMove(PanelLook& panel);

private:
    std::string TapNextToPlayer();
    std::string WalkInLine();
    std::string TapNearTrain();
    std::string TapPlayer();
    std::string LongPressMember();
    std::string PressNearby();
    std::string Sensing();
    std::string UpgradeButton();
    std::string DragHeldCard();
    std::string PressHeldCard();
    std::string PanelButton();
    std::string Pause();

    engine::Vector2 Direction();
    engine::Vector2 Player() const;
    engine::Vector2 RandomMember() const;

    const GameLook& look_;
    SoakRandom& random_;
};

}  // namespace soak
