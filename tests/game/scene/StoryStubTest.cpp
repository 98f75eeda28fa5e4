// The opening story, in its present form: its first chat a second after the start.

#include <gtest/gtest.h>

#include "BuiltSceneFixture.h"
#include "engine/core/Log.h"
#include "game/StoryManager.h"

namespace game::scenetest {
namespace {

// Runs the opening story's coroutine by itself, without the title or loading screen, and follows
// it through the names it leaves in the log. Time is advanced in short runs around each expected
// moment.
class StoryStubTest : public BuiltScene {};

TEST_F(StoryStubTest, TheOpeningPlaysStart1OneSecondAfterItStarts) {
    StoryManager& story = *refs().storyManager;
    story.StartCoroutine(story.StartStory());
    EXPECT_FALSE(engine::Debug::Contains("Start1"));
    // 0.95 and then 0.1 seconds bracket the one-second mark, leaving 0.05 either side for frame
    // steps.
    Run(0.95f);
    EXPECT_FALSE(engine::Debug::Contains("Start1"));
    Run(0.1f);
    EXPECT_TRUE(engine::Debug::Contains("Start1"));
}

TEST_F(StoryStubTest, TheOpeningShowsTheSensingButtonThenWaitsForTheFirstSensing) {
    engine::GameObject* sensing = scene.Find("Canvas/SensingButton");
    ASSERT_NE(sensing, nullptr);
    EXPECT_FALSE(sensing->activeSelf()) << "hidden until the opening shows it";
    StoryManager& story = *refs().storyManager;
    story.StartCoroutine(story.StartStory());
    Run(1.05f);
    EXPECT_TRUE(sensing->activeSelf());
    // Two idle seconds show that the next chat waits for the flag and not for a timer.
    Run(2.0f);
    EXPECT_FALSE(engine::Debug::Contains("Start2")) << "no sensing yet";
    // Set by hand in place of a real sensing.
    story.isScening = true;
    Run(0.05f);
    EXPECT_TRUE(engine::Debug::Contains("Start2"));
}

}  // namespace
}  // namespace game::scenetest
