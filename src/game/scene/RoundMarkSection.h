#pragma once
// The marks of the next round: the holder of their component (a root of the scene, the
// frames over blast cells below it) and the pictures the marks are drawn with.

#include "engine/core/Ref.h"
#include "game/content/Settings.h"
#include "game/scene/SceneParts.h"

namespace game {
class RoundMarks;
}  // namespace game

namespace game::scene {

struct RoundMarkParts {
    Tree root;
    engine::Ref<RoundMarks> marks;
};

RoundMarkParts BuildRoundMarks(const Settings& settings);

}  // namespace game::scene
