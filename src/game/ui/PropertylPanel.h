#pragma once
// The status panel: the fuel and hit-point bars, animated on every change.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/record/PlayerCard.h"

namespace engine {
class EffectPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class PropertylPanel : public engine::Clonable<PropertylPanel> {
public:
    void FuelUpdate(std::shared_ptr<PlayerCard> player);
    void HpUpdate(std::shared_ptr<PlayerCard> player);
    engine::Routine FuelUpdating(std::shared_ptr<PlayerCard> player);
    engine::Routine HpUpdating(std::shared_ptr<PlayerCard> player);

    /// The most width a bar's frame grows to, however large its limit.
    float widestBar = 900.0f;

    /// What the bars' texts show (for the state dump).
    std::string fuelTextValue() const;
    std::string hpTextValue() const;

protected:
    void Awake() override;

private:
    struct Bar {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Image> bg;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Image> imageLater;
        engine::Ref<engine::EffectPlayer> bgPlayer;
        engine::Ref<engine::EffectPlayer> imagePlayer;
        engine::Ref<engine::EffectPlayer> imageLaterPlayer;
    };
    void Bind(Bar& bar, const char* root);
    engine::Routine Updating(Bar& bar, std::shared_ptr<PlayerCard> player, bool fuel);

    Bar fuel_;
    Bar hp_;
};

}  // namespace game
