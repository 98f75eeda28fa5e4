// The game scene as built: the single managers and what they were given, the cameras and
// their fit to the screen, the board's collider and background, the cards' faces and
// covers, and the way from the title screen to the game.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BuiltSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/VirtualCamera.h"
#include "game/GameManager.h"
#include "game/StoryManager.h"
#include "game/card/CardLayout.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/dialog/DialogManager.h"
#include "game/scene/CameraFitAdjuster.h"
#include "game/ui/PropertylPanel.h"

namespace game::scenetest {
namespace {

// Builds the whole game scene from the real content and checks it as the player would meet it.
// Most tests go through the fixture's refs(), board() and carriages(), and step a frame first when
// the checked state is only set by a running scene. Cell turns a board cell into a world position,
// which the camera and collider tests then use to ask what is in view or under a tap. Camera fit
// and card faces run as parameterized suites, one built scene for each case. The last test plays
// through from the start button to the first chat.
engine::Vector2 Cell(float x, float y) {
    const Settings& s = RealContent().settings;
    // One cell's pitch is the card plus the gap, so cell (0, 0) lies at the origin and cell (25,
    // 16) lies 25 pitches along x and 16 along y. The result is a world position only while the
    // card layout sits at the origin, which the board test below checks.
    return {x * (s.cardSize.x + s.spacing.x), y * (s.cardSize.y + s.spacing.y)};
}

class GameSceneTest : public BuiltScene {};

TEST_F(GameSceneTest, TheSingleManagersAreAwakeAndReachable) {
    EXPECT_EQ(CardManager::instance, refs().cardManager.Get());
    EXPECT_EQ(CarriageManager::Instance, refs().carriageManager.Get());
    EXPECT_EQ(StoryManager::instance, refs().storyManager.Get());
    ASSERT_TRUE(refs().gameManager);
    ASSERT_TRUE(refs().propertylPanel);
    // The camera found by searching the scene has to be the one the references hold, or the fit
    // tests would measure a camera the game does not use.
    EXPECT_EQ(engine::Camera::main(scene), refs().mainCamera.Get());
    // A path without a slash means the canvas is a root object; lookups such as
    // Canvas/SensingButton rely on that.
    EXPECT_EQ(refs().canvas->gameObject().Path(), "Canvas");
}

TEST_F(GameSceneTest, TheBoardGetsTheSettingsTheCatalogueAndItsParts) {
    const Content& content = RealContent();
    const CardManager& b = board();
    EXPECT_EQ(b.mapSize, content.settings.mapSize);
    EXPECT_EQ(b.cardSize, content.settings.cardSize);
    EXPECT_EQ(b.spacing, content.settings.spacing);
    ASSERT_NE(b.cardCollection, nullptr);
    // Finding one known card shows that the collection was filled and not merely created.
    EXPECT_NE(b.cardCollection->Match("SuiShi"), nullptr);
    // The authored record itself until the game starts.
    EXPECT_EQ(b.player(), content.cards.player);
    ASSERT_TRUE(b.mainCardLayout);
    // Cards are placed by local position under this layout, so an offset here would shift every
    // one of them away from the cells of the board's collider.
    EXPECT_EQ(b.mainCardLayout->gameObject().transform().position(), engine::Vector3::zero());
    EXPECT_EQ(b.propertylPanel, refs().propertylPanel);
    EXPECT_TRUE(b.buttonLayout);
    EXPECT_TRUE(b.deadBlack);
    ASSERT_TRUE(b.playerCamera);
    ASSERT_TRUE(b.theEndCamera);
    EXPECT_EQ(b.playerCamera->priority, 10);
    EXPECT_EQ(b.theEndCamera->priority, 5);
    // There is no player view to follow yet; the last test of this file checks that the camera is
    // on the player once the game has begun.
    EXPECT_FALSE(b.playerCamera->follow);
}

TEST_F(GameSceneTest, TheCarriageManagerAndTheFrontEndGetTheirParts) {
    const CarriageManager& c = carriages();
    EXPECT_EQ(c.canvas, refs().canvas);
    const GameManager& game = *refs().gameManager;
    ASSERT_TRUE(game.TitleView);
    EXPECT_TRUE(game.TitleView->activeSelf());
    ASSERT_TRUE(game.LoadView);
    // The loading view has to start hidden, since pressing start is what swaps it with the title.
    EXPECT_FALSE(game.LoadView->activeSelf());
    EXPECT_TRUE(game.startButton);
    EXPECT_TRUE(game.loadFill);
    EXPECT_TRUE(game.loadText);
    // Taken from their objects when the manager starts.
    scene.Step(kFrame);
    EXPECT_EQ(game.LoadViewEffect.Get(), game.LoadView->GetComponent<engine::EffectPlayer>());
    EXPECT_EQ(game.loadFillEffect.Get(),
              game.loadFill->gameObject().GetComponent<engine::EffectPlayer>());
}

class SwitchedSceneTest : public BuiltScene {
protected:
    // Both switches are turned on, so a value that fails to reach the board shows up as false.
    SwitchedSceneTest() : BuiltScene({true, true}) {}
};

TEST_F(SwitchedSceneTest, TheSwitchesReachTheBoard) {
    EXPECT_TRUE(board().showAllMap);
    EXPECT_TRUE(board().createMode);
}

struct ScreenCase {
    engine::Vector2 screen;
    /// 4.5 world units across the play area: the screen above the button bar on a phone,
    /// a portrait area nine rows and a quarter tall on a square or wide screen.
    float expectedSize;
};

class CameraFitTest : public BuiltScene, public ::testing::WithParamInterface<ScreenCase> {};

// Sets the screen size first and then steps one frame, because the fit is worked out while the
// scene runs. The main camera and both virtual cameras must end up with the same size, so that a
// change from one virtual camera to the other does not change the zoom.
TEST_P(CameraFitTest, TheCamerasKeepTheTargetWidthInView) {
    platform.SetScreenSize(GetParam().screen);
    scene.Step(kFrame);
    const engine::Camera& camera = *refs().mainCamera;
    // The expected sizes are rounded to four decimals, hence the tolerance.
    EXPECT_NEAR(camera.orthographicSize, GetParam().expectedSize, 1e-4f);
    // Size and width are separate checks: the size is half the height of the view, and the width
    // also depends on the shape of the area the camera draws to.
    EXPECT_NEAR(camera.ViewRect().width, RealContent().settings.targetWidth, 1e-3f);
    EXPECT_NEAR(board().playerCamera->orthographicSize, GetParam().expectedSize, 1e-4f);
    EXPECT_NEAR(board().theEndCamera->orthographicSize, GetParam().expectedSize, 1e-4f);
}

// On 1080 by 1920 a size of 3.5833 means a view 7.1666 units high; at 4.5 units for 1080 pixels
// that is about 1720 pixels, leaving some 200 for the button bar. The square and the wide screen
// share 2.8213 because there the rows decide: 9.25 rows of 0.61 are 5.6425 units, and half of that
// is the size.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(ScreenCase{{1080.0f, 1920.0f}, 3.5833f},
                                           ScreenCase{{1080.0f, 2400.0f}, 4.5342f},
                                           ScreenCase{{1000.0f, 1000.0f}, 2.8213f},
                                           ScreenCase{{1920.0f, 1080.0f}, 2.8213f}));

TEST_F(GameSceneTest, TurningTheScreenRefitsTheNextFrame) {
    const engine::Camera& camera = *refs().mainCamera;
    // Measured anew on each call, as the button moves with the screen's shape. The button is still
    // hidden at this point, but its rectangle can be read all the same.
    const auto buttonOnScreen = [&] {
        return scene.Find("Canvas/SensingButton")
            ->GetComponent<engine::RectTransform>()
            ->ScreenRect();
    };
    // The first size comes back at the end, so a fit that depended on the screen before it would
    // be caught.
    for (const engine::Vector2 screen :
         {engine::Vector2{390.0f, 844.0f}, {844.0f, 390.0f}, {1200.0f, 700.0f}, {390.0f, 844.0f}}) {
        SCOPED_TRACE(screen.x);
        platform.SetScreenSize(screen);
        scene.Step(kFrame);
        const engine::Rect play = camera.pixelRect();
        // Eleven columns across, at least nine rows down, centred across the screen.
        EXPECT_NEAR(camera.ViewRect().width, 4.5f, 1e-3f);
        // Nine rows at 0.61 units each, 5.49 in all; a sideways screen would fall short of this if
        // the width alone set the fit.
        EXPECT_GE(camera.ViewRect().height, 9.0f * 0.61f);
        // Half a pixel of slack allows for an area rounded to whole pixels.
        EXPECT_NEAR(play.center().x, screen.x * 0.5f, 0.5f);
        // The button lies beside the board: below it on a phone held upright, to its
        // right on one turned sideways.
        const engine::Rect button = buttonOnScreen();
        if (screen.x > screen.y) {
            EXPECT_GE(button.x, play.xMax());
        } else {
            // Screen y grows upwards, so the button's top edge must not pass the bottom of the
            // play area.
            EXPECT_LE(button.yMax(), play.y);
        }
        EXPECT_LE(button.xMax(), screen.x);
    }
}

TEST(CameraFitRule, HalfTheWidthOverTheAspect) {
    // Half of 4.5 is 2.25, and 2.25 / 0.5625 = 4. The second case, 3 / 1.5 = 2, has an aspect
    // above one.
    EXPECT_FLOAT_EQ(CameraFitAdjuster::FitSize(4.5f, 0.5625f), 4.0f);
    EXPECT_FLOAT_EQ(CameraFitAdjuster::FitSize(6.0f, 1.5f), 2.0f);
}

TEST_F(GameSceneTest, BeforeTheGameTheCameraLooksAtTheStartArea) {
    scene.Step(kFrame);
    const engine::Vector3 at = refs().mainCamera->transform().position();
    // The cell the player stands on once the game has started, as the last test of this file
    // checks.
    const engine::Vector2 start = Cell(25.0f, 16.0f);
    const engine::Rect view = refs().mainCamera->ViewRect();
    EXPECT_TRUE(view.Contains(start)) << at.x << ", " << at.y;
    // Eight rows from the start cell must be in view as well, so a view that only just reaches the
    // start cell is not enough.
    EXPECT_TRUE(view.Contains(Cell(25.0f, 8.0f)));
}

TEST_F(GameSceneTest, ATapOnAnEmptyCellHitsTheBoardAndOneBesideItHitsNothing) {
    scene.Step(kFrame);
    auto& physics = scene.Service<engine::Physics2D>();
    const engine::Vector2 size = board().mapSize;
    // Two opposite corners and a cell between them. Cells count from zero, so the last one is
    // mapSize minus one on each axis.
    for (const engine::Vector2 cell : {engine::Vector2{0.0f, 0.0f}, engine::Vector2{25.0f, 50.0f},
                                       engine::Vector2{size.x - 1.0f, size.y - 1.0f}}) {
        SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
        EXPECT_NE(physics.OverlapPoint(Cell(cell.x, cell.y)), nullptr);
    }
    EXPECT_EQ(physics.OverlapPoint(Cell(-1.0f, 5.0f)), nullptr);
    // An index equal to mapSize is already one cell past the edge. A collider one cell too large,
    // or shifted by one, fails here or at column -1.
    EXPECT_EQ(physics.OverlapPoint(Cell(size.x, 5.0f)), nullptr);
    EXPECT_EQ(physics.OverlapPoint(Cell(5.0f, size.y)), nullptr);
}

TEST_F(GameSceneTest, ACardOnACellIsHitBeforeTheBoardBehindIt) {
    scene.Step(kFrame);
    const engine::Vector2 cell = Cell(12.0f, 30.0f);
    auto& physics = scene.Service<engine::Physics2D>();
    // Taken before the card exists, so this is the board's own collider, kept for the comparison
    // at the end.
    const engine::BoxCollider2D* boardHit = physics.OverlapPoint(cell);
    ASSERT_NE(boardHit, nullptr);

    engine::GameObject& view =
        scene.Instantiate(*board().objectCardDisplayPrefab, &board().mainCardLayout->gameObject());
    // The local position can be the cell's world position because the parent layout is at the
    // origin.
    view.transform().SetLocalPosition({cell.x, cell.y, 0.0f});
    EXPECT_EQ(physics.OverlapPoint(cell), view.GetComponent<engine::BoxCollider2D>());
    // The board stays the second hit there.
    const std::vector<engine::BoxCollider2D*> all = physics.OverlapPointAll(cell);
    // Exactly two hits, front to back: the card has a single collider at this point and nothing
    // else lies there.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], boardHit);
}

struct FaceCase {
    const char* name;
    // A pointer to a member and not a prefab, because the cases are listed before any scene is
    // built; each test applies it to its own board.
    engine::Ref<engine::GameObject> CardManager::*prefab;
    bool startsFaceDown;
};

class CardFaceTest : public BuiltScene, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CardFaceTest, AViewShowsOneFaceAndItsCoverOverTheBackOfAFaceDownCard) {
    const FaceCase& c = GetParam();
    // No frame is stepped after cloning, so the faces must already be right in the template and
    // not turned by a script later.
    engine::GameObject& view = scene.Instantiate(*(board().*c.prefab));
    auto face = [&](const char* part) {
        return view.Find(part)->GetComponent<engine::SpriteRenderer>()->FacesCamera();
    };
    EXPECT_EQ(face("Front"), !c.startsFaceDown);
    EXPECT_EQ(face("Back"), c.startsFaceDown);
    // Only face-down cards are ever hidden; the cover shows over their back.
    EXPECT_EQ(face("Hide"), c.startsFaceDown);

    const auto& front = *view.Find("Front")->GetComponent<engine::SpriteRenderer>();
    const auto& hide = *view.Find("Hide")->GetComponent<engine::SpriteRenderer>();
    // Hide and Back face the camera together, so only the sorting order can put the cover on top.
    EXPECT_GT(hide.sortingOrder, front.sortingOrder);
    EXPECT_NE(hide.sprite, nullptr);
}

// Only the object card starts face down. The names become part of the test names, where GoogleTest
// takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, CardFaceTest,
    ::testing::Values(FaceCase{"object", &CardManager::objectCardDisplayPrefab, true},
                      FaceCase{"player", &CardManager::playCardDisplayPrefab, false},
                      FaceCase{"backpack", &CardManager::backpackCardDisplayPrefab, false},
                      FaceCase{"crafting", &CardManager::craftingCardDisplayPrefab, false},
                      FaceCase{"furnace", &CardManager::lightFurnaceCardDisplayPrefab, false},
                      FaceCase{"carriage", &CardManager::carriageCardDisplayPrefab, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameSceneTest, TheTrainIsDrawnOverObjectCardsAndEveryCardOverTheBackground) {
    auto order = [](const engine::Ref<engine::GameObject>& prefab) {
        return prefab->Find("Front")->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    const int object = order(board().objectCardDisplayPrefab);
    EXPECT_GT(order(board().playCardDisplayPrefab), object);
    EXPECT_GT(order(board().backpackCardDisplayPrefab), object);
    std::vector<engine::SpriteRenderer*> background;
    scene.Find("BoardBackground")->GetComponentsInChildren(background);
    // Without this an empty background would pass, as the loop below would check nothing.
    ASSERT_FALSE(background.empty());
    for (const engine::SpriteRenderer* sprite : background) {
        // Being below the object cards is enough: the player and backpack cards were just found to
        // be above those.
        EXPECT_LT(sprite->sortingOrder, object);
    }
}

TEST_F(GameSceneTest, TheStartButtonLeadsThroughTheLoadingScreenIntoTheGame) {
    scene.Step(kFrame);
    // Raises the click directly, without the event system; the two views must swap at once, before
    // another frame runs.
    refs().gameManager->startButton->onClick.Raise();
    EXPECT_FALSE(refs().gameManager->TitleView->activeSelf());
    EXPECT_TRUE(refs().gameManager->LoadView->activeSelf());
    // Two rows a frame for 90 rows, then the closing fade.
    for (int frame = 0; frame < 120 && !board().playerDisplay; ++frame) {
        scene.Step(kFrame);
    }
    ASSERT_TRUE(board().playerDisplay);
    EXPECT_EQ(board().player()->pos, (engine::Vector2{25.0f, 16.0f}));
    // One second covers both things checked below: the loading view closing and the story's delay
    // before its first chat.
    Run(1.0f);
    EXPECT_FALSE(refs().gameManager->LoadView->activeSelf());
    // The camera follows the player.
    const engine::Vector3 player = board().playerDisplay->gameObject().transform().position();
    const engine::Vector3 camera = refs().mainCamera->transform().position();
    EXPECT_NEAR(camera.x, player.x, 1e-3f);
    EXPECT_NEAR(camera.y, player.y, 1e-3f);
    EXPECT_EQ(
        refs().propertylPanel->fuelTextValue(),
        std::to_string(board().player()->fuel) + "/" + std::to_string(board().player()->fuelLimit));
    // The opening story's first chat a second after the start.
    ASSERT_NE(refs().dialogManager->nowChatRecord(), nullptr);
    EXPECT_EQ(refs().dialogManager->nowChatRecord()->chatID, "Start1");
    EXPECT_TRUE(refs().dialogManager->GetChatStatus());
}

}  // namespace
}  // namespace game::scenetest
