// The soak's checks catch what they are there for: each invariant broken on purpose in a
// started game is reported, and a healthy game passes them all.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "GameLook.h"
#include "Invariants.h"
#include "SoakRun.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "backend/headless/HeadlessPlatform.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/record/ObjectCard.h"
#include "game/ui/UICardDisplay.h"

namespace soak {
namespace {

/// The shipped game, started without its story and one dig played, with the soak's view
/// of it.
struct StartedGame {
    // The order matters: the frontend is built on the session's scene, the driver on the session
    // and frontend, and the look is taken once the script has run. The script leaves one card in
    // the backpack, which several cases below count on.
    StartedGame() {
        app::GameSession::Config config;
        config.dataDir = DRILLTRAIN_DATA_DIR;
        config.seed = 11;
        // No opening chat: its click panel would cover the panels under test.
        config.skipStory = true;
        config.sounds = game::SoundData::LengthsOnly;  // headless: nothing is heard
        std::string error;
        session = app::GameSession::Create(config, &platform, error);
        frontend = std::make_unique<app::HeadlessFrontend>(session->scene());
        driver = std::make_unique<app::Driver>(*session, *frontend, std::nullopt);
        std::istringstream script("start\ntap 25 17\nidle\n");
        std::ostringstream out;
        driver->Run(app::ParseScript(script).commands, out, error);
        look = std::make_unique<GameLook>(*session);
    }

    // Both accessors dereference what they find, so they hold only for a game whose scene has a
    // card manager with a player.
    game::CardManager& board() { return *look->board(); }
    game::PlayerCard& player() { return *board().player(); }
    /// One checker for the whole game: some checks compare with what the last one saw.
    std::string Check() {
        // Made on the first call and then kept. With a new checker each time, the full stack case
        // would have no earlier count of 10 to compare its 13 with.
        if (!invariants) {
            invariants = std::make_unique<Invariants>(*look, *session, InvariantOptions{});
        }
        std::string finding;
        // An empty text means that no invariant is broken. The tests read only this result and
        // drop `finding`.
        return invariants->Check(finding);
    }

    // Members are destroyed in reverse order, so the checker, the look, the driver and the
    // frontend go before the session they refer to, and the platform whose address the session was
    // given goes last.
    backend::HeadlessPlatform platform;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::HeadlessFrontend> frontend;
    std::unique_ptr<app::Driver> driver;
    std::unique_ptr<GameLook> look;
    std::unique_ptr<Invariants> invariants;
};

TEST(SoakInvariants, AHealthyGamePassesEveryCheck) {
    StartedGame game;
    // Stops here if the game did not start properly, so that a pass is not read off a game without
    // a player on view.
    ASSERT_NE(game.look->playerView(), nullptr);
    EXPECT_EQ(game.Check(), "");
}

TEST(SoakInvariants, EachInvariantBrokenOnPurposeIsReported) {
    // `breakIt` does the damage, `mentions` is a part of the report it must lead to, and `what`
    // names the case when an expectation fails.
    struct Case {
        const char* what;
        std::function<void(StartedGame&)> breakIt;
        std::string mentions;
    };
    const Case cases[] = {
        {"a record away from its cell",
         [](StartedGame& g) {
             // Only the record's own position changes. The grid still keeps it at (10, 30), so
             // cell and record disagree.
             g.board().cardGrid().At(10, 30)->pos = {11.0f, 30.0f};
         },
         "grid cell (10, 30) holds"},
        {"one record in two cells",
         [](StartedGame& g) {
             const auto record = g.board().cardGrid().At(10, 30);
             record->pos = {11.0f, 30.0f};
             // Place goes by the record's position, so the same record now stands in (11, 30) as
             // well. Setting the position back makes (10, 30) right again and leaves (11, 30) as
             // the wrong cell.
             g.board().model().Place(record);
             record->pos = {10.0f, 30.0f};
         },
         "whose position is (10, 30)"},
        {"the player's cell emptied",
         [](StartedGame& g) {
             const auto pos = g.player().pos;
             // The player's record lives on with its position unchanged; only the grid forgets it.
             g.board().model().Remove(pos);
         },
         "does not hold the player"},
        {"the player off the grid",
         [](StartedGame& g) {
             const auto pos = g.player().pos;
             // The old cell is cleared first. Otherwise it would hold a record that claims another
             // position, which is the fault of the first case and not the one meant here.
             g.board().model().Remove(pos);
             g.player().pos = {-1.0f, 16.0f};
         },
         "the player stands off the grid at (-1, 16)"},
        {"a backpack listing a card no slot holds",
         [](StartedGame& g) { g.player().cards.push_back(std::make_shared<game::ObjectCard>()); },
         "lists 2 records but its slots hold 1"},
        {"a card the model holds and no panel shows",
         [](StartedGame& g) {
             // The card goes in through the holdings, so the model agrees with itself and only the
             // panel is behind. A free slot is asked for because the backpack already holds a
             // card.
             game::Holdings& holdings = g.board().model().holdings();
             auto rock = std::make_shared<game::ObjectCard>();
             rock->id = "Rock";
             const int free = holdings.FreeSlot(g.player(), game::HoldingKind::Backpack);
             // A failed ASSERT leaves only this lambda, so the loop below still runs its check on
             // the game.
             ASSERT_TRUE(
                 holdings.Put(g.player(), game::HoldingKind::Backpack, free, rock, nullptr));
         },
         "shows nothing but the model holds Rock"},
        {"an upgrade slot the panel shows empty",
         [](StartedGame& g) {
             game::Holdings& holdings = g.board().model().holdings();
             auto rock = std::make_shared<game::ObjectCard>();
             rock->id = "Rock";
             // The slot is fixed at 4 because the expected report names it.
             ASSERT_TRUE(holdings.Put(g.player(), game::HoldingKind::Upgrades, 4, rock, nullptr));
         },
         "the upgrade panel slot 4 shows nothing but the model holds Rock"},
        {"a drill strength no upgrade gives", [](StartedGame& g) { ++g.player().excavationDepth; },
         "excavationDepth is 2 but the base and the fitted upgrades give 1"},
        {"a fuel limit no tank gives", [](StartedGame& g) { g.player().fuelLimit = 150; },
         "fuelLimit is 150"},
        {"fuel above every limit it had", [](StartedGame& g) { g.player().fuel = 101; },
         "fuel 101 is outside"},
        {"a dead player at rest", [](StartedGame& g) { g.player().hp = 0; },
         "hit points 0 are outside"},
        {"a full stack that grows",
         [](StartedGame& g) {
             // HeldCards lists the backpacks before the upgrades, so the front one is the card
             // already in the backpack.
             const HeldCard held = g.look->HeldCards().front();
             held.card->card->stackCount = held.card->card->stackLimit;
             // This check lets the checker see the stack at 10 of 10, which is allowed. The 3
             // added next make 13, so the report can say that it grew from 10 while full.
             ASSERT_EQ(g.Check(), "") << "full is allowed";
             held.card->card->stackCount += 3;
         },
         "is 13 (limit 10), grown from 10 although it was full"},
        {"a card that does not stack holding two",
         [](StartedGame& g) {
             const HeldCard held = g.look->HeldCards().front();
             held.card->card->canStack = false;
             // Two is well below the limit of 10, so a check of the limit alone would miss this.
             held.card->card->stackCount = 2;
         },
         "is 2 (limit 10)"},
        {"an open panel with no close control",
         [](StartedGame&) {
             // The panel is reached through the static Instance, which is why the game parameter
             // has no name.
             game::BackpackDisplay& panel =
                 *game::CarriageManager::Instance->backpackDisplays.front();
             panel.SetCarriageActive(true);
             for (const auto& child : panel.gameObject().children()) {
                 if (child->name() == "Close") {
                     // The control stays in the tree but is switched off. GameLook::CloseControlOf
                     // passes over objects that are not active in the hierarchy, so the open panel
                     // counts as having none.
                     child->SetActive(false);
                 }
             }
         },
         "has no close control of its own"},
    };
    for (const Case& c : cases) {
        // A fresh game each time: every case breaks one thing in a game that is whole.
        StartedGame game;
        // Shows that the game was whole before the damage, and gives the checker the state that
        // its next call compares with.
        ASSERT_EQ(game.Check(), "") << c.what;
        c.breakIt(game);
        const std::string problem = game.Check();
        // A part of the text is enough, so the report may say more around it.
        EXPECT_NE(problem.find(c.mentions), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(SoakRun, TheSameSeedPlaysTheSameScriptAndItReplaysToTheSameFrames) {
    SoakConfig config;
    config.dataDir = DRILLTRAIN_DATA_DIR;
    config.events = 120;
    // These are the three kinds of panel that GameLook::Panels reports.
    config.invariants.stuckPanelsAllowed = {"backpack", "upgrade", "crafting"};
    const SoakOutcome first = RunSeed(21, config);
    const SoakOutcome second = RunSeed(21, config);
    // Two runs that failed early could still be equal, so the first must have passed before the
    // comparison means anything.
    ASSERT_TRUE(first.passed) << first.failure;
    EXPECT_EQ(first.script, second.script);
    EXPECT_EQ(first.frames, second.frames);
    // The 120 events and the opening "start" come to at least 121 lines.
    EXPECT_GT(first.script.size(), 120u);
    // Without this, a run that ignored its seed would pass the comparisons above.
    EXPECT_NE(RunSeed(22, config).script, first.script);
}

TEST(SoakRun, APanelWithoutACloseControlFailsTheSeedWithTheMoveThatFoundIt) {
    SoakConfig config;
    config.dataDir = DRILLTRAIN_DATA_DIR;
    // An upper bound: the seed has to open a panel within 400 moves, and the run may end sooner.
    config.events = 400;
    // No panel has a control of this name: the first panel opened is stuck.
    config.closeControlNames = {"NoSuchControl"};
    const SoakOutcome outcome = RunSeed(2, config);
    ASSERT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find("has no close control of its own"), std::string::npos)
        << outcome.failure;
    EXPECT_LE(outcome.eventsRun, 400);
    // The script holds every move up to the failing one, each line one the reader takes.
    EXPECT_EQ(outcome.script.front(), "start");
    // The outcome keeps lines without their line ends, while the reader takes a stream, so they
    // are joined again here.
    std::istringstream script([&outcome] {
        std::string text;
        for (const std::string& line : outcome.script) {
            text += line + "\n";
        }
        return text;
    }());
    EXPECT_EQ(app::ParseScript(script).error, "");
}

}  // namespace
}  // namespace soak
