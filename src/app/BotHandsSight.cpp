// The bot's eyes on a running game: what the screen shows, read from the game itself and
// put into the bot's own terms, with nothing built that the bot does not read.

#include "app/BotHands.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "game/sight/ShownScreen.h"

namespace app {
namespace {

bot::Pos At(int x, int y) {
    return {x, y};
}

// The screen is laid to the board's size before any cell is shown on it. A cell's `wear` is set
// after SeeCell because it comes from `digs`, which SeeCell is not given.
void SeeBoard(const game::ShownBoard& board, bot::Sight& s) {
    s.LayScreen(board.width, board.height);
    for (const game::ShownCell& c : board.cells) {
        bot::Seen seen = bot::SeeCell(true, c.hidden, c.faceUp, c.id, c.stack);
        seen.wear = bot::WearShown(c.hidden, c.digs);
        s.Show(At(c.x, c.y), seen);
    }
}

// The braces fill the bot's player by position, so the values must stay in the field order of the
// bot's own type. Two numbers swapped here would still compile and mislead the bot.
void SeePlayer(const game::ShownScreen& shown, bot::Sight& s) {
    const game::ShownPlayer& p = shown.player;
    s.player = {At(p.x, p.y), p.fuel,    p.fuelLimit,       p.fuelConsumption,
                p.hp,         p.hpLimit, p.excavationDepth, p.detectionRange,
                p.upgrades};
    for (const game::ShownMember& m : shown.train) {
        s.train.push_back({m.id, At(m.x, m.y)});
    }
}

void SeePanels(const game::ShownScreen& shown, bot::Sight& s) {
    for (const game::ShownBackpack& b : shown.backpacks) {
        // The trailing empty braces start the slot list empty; the loop below fills it.
        bot::BackpackView v{b.owner, At(b.x, b.y), b.panel, b.shown, {}};
        for (const game::ShownSlot& slot : b.slots) {
            v.slots.push_back({slot.path, slot.card, slot.id, slot.stack});
        }
        // The view is not used again after this, so its slot list can be moved rather than copied.
        s.backpacks.push_back(std::move(v));
    }
    s.upgradePanel = shown.upgradePanel;
    s.upgradePanelShown = shown.upgradePanelShown;
    for (const game::ShownUpgradeSlot& u : shown.upgradeSlots) {
        s.upgradeSlots.push_back({u.path, u.kind, u.card, u.id});
    }
    for (const game::ShownCrafting& c : shown.crafting) {
        // Filled by position like the player; the inner braces pair the confirm button with
        // whether it can be pressed.
        s.crafting.push_back({At(c.x, c.y),
                              c.panel,
                              c.shown,
                              c.page,
                              c.title,
                              c.entries,
                              c.chosen,
                              {c.confirm, c.confirmInteractable},
                              c.left,
                              c.right,
                              c.cancel});
    }
}

void SeeButtonsAndScreens(const game::ShownScreen& shown, bot::Sight& s) {
    for (const auto& [x, y] : shown.dropSlots) {
        s.dropSlots.push_back(At(x, y));
    }
    s.sensingButton = shown.sensingButton;
    s.sensingShown = shown.sensingShown;
    s.upgradeButtons = shown.upgradeButtons;
    s.popup = shown.popup;
    s.consentShown = shown.consentThere;
    s.consentToggle = shown.consentToggle;
    s.consentConfirm = shown.consentConfirm;
    s.consentTicked = shown.consentTicked;
    s.chatting = shown.chatting;
    s.chatClick = shown.chatClick;
    s.theEnd = shown.theEnd;
    s.endCamera = shown.endCamera;
    s.endScreen = shown.endScreen;
    s.endRounds = shown.endRounds;
    s.endSeconds = shown.endSeconds;
}

}  // namespace

// One reading of the screen feeds all the helpers, while phase, time and frame number come
// straight from the session and scene. No frame is run in between, so all of it describes the same
// moment.
bot::Sight SightOf(GameSession& session) {
    engine::Scene& scene = session.scene();
    const game::ShownScreen shown = game::ReadShownScreen(scene, session.refs());
    bot::Sight s;
    s.phase = Phase(session);
    s.time = scene.time();
    s.frame = scene.frameCount();
    s.rounds = shown.rounds;
    SeePlayer(shown, s);
    // With a board width of zero no screen is laid and no cell shown, but the player, panels and
    // buttons are still filled in.
    if (shown.board.width > 0) {
        SeeBoard(shown.board, s);
    }
    SeePanels(shown, s);
    SeeButtonsAndScreens(shown, s);
    return s;
}

}  // namespace app
