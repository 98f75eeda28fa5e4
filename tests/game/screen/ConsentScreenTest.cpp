// The consent screen of the built scene, driven through the event system as a finger
// would: confirm works only while the box is ticked, cancel quits, the privacy button opens
// the policy's address (web addresses only).

#include <gtest/gtest.h>

#include "../scene/BuiltSceneFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace game::scenetest {
namespace {

// Drives the consent screen with queued pointer events, so that a covered or switched-off button
// behaves as it would under a finger. Tap presses and releases at the middle of a control, and the
// tests then read the outcome from the screen, the title view or the platform. The fixture steps
// one frame before each test. Confirming destroys the screen, so consent() is asked again after
// each step that could remove it.
class ConsentScreenTest : public BuiltScene {
protected:
    ConsentScreenTest() { scene.Step(kFrame); }

    // Gives null once the screen is gone, which is how the tests notice that it was removed.
    PrivacyAgreement* consent() const { return refs().privacyAgreement.Get(); }

    void Tap(const engine::Component& target) {
        const engine::Vector2 at =
            target.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
        auto& events = scene.Service<engine::EventSystem>();
        events.QueuePointerMove(at);
        events.QueuePointerDown(at);
        // Press and release are handled in separate frames, as with a real touch.
        scene.Step(kFrame);
        events.QueuePointerUp(at);
        scene.Step(kFrame);
    }
};

TEST_F(ConsentScreenTest, ConfirmWorksOnlyWhileTheBoxIsTicked) {
    ASSERT_NE(consent(), nullptr);
    // Both references point into the screen and must not be used after the confirm that succeeds.
    engine::Toggle& box = *consent()->toggle;
    engine::Button& confirm = *consent()->confirm;
    EXPECT_FALSE(box.isOn());
    EXPECT_FALSE(confirm.interactable()) << "the box starts unticked";
    Tap(confirm);
    // Stops the test here if the screen is gone, as the next taps would reach into a removed
    // object.
    ASSERT_NE(consent(), nullptr) << "confirm does nothing while unticked";

    Tap(box);
    EXPECT_TRUE(box.isOn());
    EXPECT_TRUE(confirm.interactable());
    Tap(box);
    EXPECT_FALSE(box.isOn());
    EXPECT_FALSE(confirm.interactable()) << "unticking switches confirm off again";
    Tap(confirm);
    ASSERT_NE(consent(), nullptr);

    // The third tap on the box: on, off, and now on again.
    Tap(box);
    Tap(confirm);
    EXPECT_EQ(consent(), nullptr) << "confirming removes the screen";
    // Tells confirm from cancel, which also ends the consent screen's job but by quitting.
    EXPECT_FALSE(platform.quitRequested());
    EXPECT_TRUE(refs().gameManager->TitleView->activeInHierarchy()) << "the title is next";
}

TEST_F(ConsentScreenTest, TheConsentScreenTakesTheTapsMeantForTheTitle) {
    // The start button's place is worked out and pressed directly, though the consent screen lies
    // over it. Had the press reached it, the title view would have been switched off.
    const engine::Vector2 start = refs()
                                      .gameManager->startButton->gameObject()
                                      .GetComponent<engine::RectTransform>()
                                      ->ScreenRect()
                                      .center();
    auto& events = scene.Service<engine::EventSystem>();
    events.QueuePointerDown(start);
    scene.Step(kFrame);
    events.QueuePointerUp(start);
    scene.Step(kFrame);
    EXPECT_TRUE(refs().gameManager->TitleView->activeSelf()) << "the start button was covered";
}

TEST_F(ConsentScreenTest, CancelQuitsTheGame) {
    Tap(*consent()->cancel);
    // The platform only records the request, so the test process goes on.
    EXPECT_TRUE(platform.quitRequested());
}

struct LinkCase {
    const char* name;
    const char* link;
    bool opened;
};

class PrivacyLinkTest : public ConsentScreenTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PrivacyLinkTest, ThePrivacyButtonOpensOnlyAWebAddressAndOpensItUnchanged) {
    // Replaces the link on the built screen, so the button must read it when tapped and not keep a
    // copy from the start.
    consent()->privacyLink = GetParam().link;
    Tap(*consent()->privacy);
    if (GetParam().opened) {
        // Comparing the whole list also shows that the address was opened only once.
        EXPECT_EQ(platform.openedAddresses(), std::vector<std::string>{GetParam().link});
    } else {
        EXPECT_TRUE(platform.openedAddresses().empty());
    }
    EXPECT_NE(consent(), nullptr) << "the screen stays";
}

// Two web addresses pass, one of them with a query that must arrive unaltered. The other two are
// refused: one has a different scheme and one has no scheme at all.
INSTANTIATE_TEST_SUITE_P(
    Links, PrivacyLinkTest,
    ::testing::Values(LinkCase{"TheSetting", "https://example.org/drilltrain/privacy", true},
                      LinkCase{"PlainHttp", "http://example.org/p?a=1&b=2", true},
                      LinkCase{"AFile", "file:///etc/passwd", false},
                      LinkCase{"AnOption", "--help", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConsentSettings, TheLinkOfTheSettingsIsTheOneTheButtonOpens) {
    // The cases above set their own links, so this ties the configured one to the first of them;
    // if the setting changes, both places must follow.
    EXPECT_EQ(RealContent().settings.privacyLink, "https://example.org/drilltrain/privacy");
}

}  // namespace
}  // namespace game::scenetest
