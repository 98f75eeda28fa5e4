#pragma once
// The screen after the closing card: the run's figures and the two ways to play again.
// The buttons only ask; whoever runs the game hears the ask and starts the new one.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/record/RunFigures.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class EndScreen : public engine::Clonable<EndScreen> {
public:
    enum class Again { NewBoard, SameSeed };

    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Text> figuresText;
    engine::Ref<engine::Button> newBoardButton;
    engine::Ref<engine::Button> sameSeedButton;

    /// Shows the figures; `madeNames` are the made cards' names, in order.
    void Show(const RunFigures& figures, const std::vector<std::string>& madeNames);
    bool isShown() const { return shown_.has_value(); }
    /// The figures on the screen, once shown.
    const std::optional<RunFigures>& figures() const { return shown_; }

    /// Told when the player asks for another game; whoever runs the game sets it.
    std::function<void(Again)> onAgain;

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDestroy() override;
    void AskNewBoard() { Ask(Again::NewBoard); }
    void AskSameSeed() { Ask(Again::SameSeed); }
    void Ask(Again again);

    std::optional<RunFigures> shown_;
};

/// The figures as the end screen writes them, one per line.
std::string EndScreenText(const RunFigures& figures, const std::vector<std::string>& madeNames);

}  // namespace game
