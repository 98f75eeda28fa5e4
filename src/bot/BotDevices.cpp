// Devices carried out: a charge dragged from its backpack onto the cell the device policy
// chose. It counts down while the bot works on, and the cards it wears down break at one
// free dig each.

#include "bot/Bot.h"
#include "bot/DevicePolicy.h"

namespace bot {

bool Bot::UseDevice() {
    if (s_.player.pos.y < kSurfaceRows) {
        return false;
    }
    const Terrain terrain = memory_.Plan(s_);
    // On the last way down every card below is in the way; before it, the cards worth mining.
    const bool lastWay = stock_.Open(s_).empty();
    BlastGround ground;
    ground.strength = s_.player.excavationDepth;
    ground.hardness = [this](const std::string& id) { return stock_.HardnessOf(id, s_); };
    ground.willDig = [this, &terrain, lastWay](Pos p) {
        return WorthMining(terrain, p) || (lastWay && p.y > s_.player.pos.y);
    };
    const auto place = ChooseBlast(s_, stock_.Devices(), ground, stock_.DropReach(s_));
    if (!place) {
        return false;
    }
    const auto opened = OpenBackpackOf(place->card);
    if (!opened) {
        ClosePanels();
        return false;
    }
    Do(DragTo(opened->card, place->cell));
    Do(RunFrames{5});
    Look();
    ClosePanels();
    // The card lands on its cell a moment after the drop.
    Do(Idle{});
    Look();
    Say("dropped " + place->card.id + " at " + std::to_string(place->cell.x) + "," +
        std::to_string(place->cell.y) + " to save " + std::to_string(place->saved) + " digs");
    if (s_.At(place->cell).empty()) {
        return false;
    }
    memory_.Left(place->cell, place->card.id);
    if (const Recipe* device = stock_.Find(place->card.id)) {
        WaitOut(*device, place->cell);
    }
    return true;
}

void Bot::WaitOut(const Recipe& device, Pos at) {
    // A round passes with each step; a step or two more than the countdown in case one was
    // not taken.
    for (int i = 0; i < device.countdown + 2 && !done_ && !s_.At(at).empty(); ++i) {
        const auto step = StepWhileCountingDown(s_, device, at);
        if (!step || !StepTo(*step)) {
            Say("nowhere to wait for the blast");
            return;
        }
    }
    memory_.Forget(at);
}

}  // namespace bot
