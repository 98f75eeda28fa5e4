#pragma once
// Where the car is and how it gets back: its depth in the status panel, an arrow at the
// screen's edge towards home while the surface is out of sight, the fuel the way home
// would cost marked on the fuel bar (with a word when the tank is too low for it), and a
// sign of which way cards fall in the gravity zone.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Card;

class WayGuide : public engine::Clonable<WayGuide> {
public:
    WayGuide() { SetWantsUpdate(true); }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Text> depthText;
    engine::Ref<engine::RectTransform> homeArrow;
    engine::Ref<engine::Text> homeArrowText;
    engine::Ref<engine::RectTransform> fuelMark;
    engine::Ref<engine::Image> fuelMarkImage;
    engine::Ref<engine::Text> fuelWarning;
    engine::Ref<engine::GameObject> gravitySign;

    /// What the guide shows now (for the state dump); `depth` is none before play.
    struct Shown {
        std::optional<int> depth;
        bool arrow = false;
        /// The arrow's compass direction on the screen: "up", "up-left", ... ("" when hidden).
        std::string direction;
        int rows = 0;
        std::optional<int> homeFuel;
        /// "low" when the way home costs the fuel left or more, "none" when there is no
        /// way, "" otherwise.
        std::string warning;
        bool gravity = false;
    };
    const Shown& shown() const { return shown_; }

protected:
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The inputs of the last cost worked out: it is worked out again when one changes.
    struct CostKey {
        long rounds = -1;
        int x = 0;
        int y = 0;
        int strength = 0;
        int fuelPerDig = 0;
        std::vector<const Card*> train;
        bool operator==(const CostKey&) const = default;
    };

    void HideAll();
    void ShowDepth(int row);
    void ShowArrow(engine::Vector2 player, engine::Vector2 home, int rows);
    void ShowFuelMark(int fuel, int fuelLimit);
    void ShowGravity(bool inZone);

    Shown shown_;
    CostKey costKey_;
    /// Filled in place every frame, so that a frame with nothing new allocates nothing.
    CostKey nowKey_;
    int shownRows_ = -1;
    const char* shownGlyph_ = nullptr;
};

}  // namespace game
