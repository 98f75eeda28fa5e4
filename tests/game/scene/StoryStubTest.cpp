// The opening story, in its present form: its first chat a second after the start.

#include <gtest/gtest.h>

#include "BuiltSceneFixture.h"
#include "engine/core/Log.h"
#include "game/StoryManager.h"

namespace game::scenetest {
namespace {

class StoryStubTest : public BuiltScene {};

TEST_F(StoryStubTest, TheOpeningPlaysStart1OneSecondAfterItStarts) {
    StoryManager& story = *refs().storyManager;
    story.StartCoroutine(story.StartStory());
    EXPECT_FALSE(engine::Debug::Contains("Start1"));
    Run(0.95f);
    EXPECT_FALSE(engine::Debug::Contains("Start1"));
    Run(0.1f);
    EXPECT_TRUE(engine::Debug::Contains("Start1"));
}

}  // namespace
}  // namespace game::scenetest
