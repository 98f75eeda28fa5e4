#pragma once
// The title screen (and its music) and the loading screen.

#include <functional>
#include <string>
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
    /// 继续: the title closes and `continueGame` resumes the saved game.
    void ContinueButtonDown();
    /// Shows 继续 when there is a saved game to continue, with `resume` to continue it.
    void OfferContinue(std::function<void()> resume);
    /// One line on the title: why the saved game could not be continued.
    void ShowContinueNote(const std::string& line);
    void UpdateLoad(int loadNum);

    engine::Ref<engine::GameObject> TitleView;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> continueNote;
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
    std::function<void()> continueGame_;
};

}  // namespace game
