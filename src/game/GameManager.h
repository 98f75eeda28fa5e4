#pragma once
// The title screen (and its music) and the loading screen.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class EffectPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager : public engine::Clonable<GameManager> {
public:
    void StartButtonDown();
    void UpdateLoad(int loadNum);

    engine::Ref<engine::GameObject> TitleView;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::GameObject> LoadView;
    engine::Ref<engine::EffectPlayer> LoadViewEffect;
    engine::Ref<engine::Image> loadFill;
    engine::Ref<engine::EffectPlayer> loadFillEffect;
    engine::Ref<engine::Text> loadText;

    /// The rows reported so far (for the state dump).
    const std::vector<int>& reports() const { return reports_; }

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDestroy() override;

    std::vector<int> reports_;
};

}  // namespace game
