#pragma once
// The info popup of a tapped interface card: its name and description, rising into view
// above the card, gone at the next press anywhere.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class EffectPlayer;
class Text;
}  // namespace engine

namespace game {

class UICardDisplay;

class CardInfo : public engine::Clonable<CardInfo> {
public:
    CardInfo();

    /// Shows the card's name and description above the card's place in its parent.
    void Init(const UICardDisplay& uICardDisplay);
    /// Binds "Name", "Description" and "Show", then ShowInfo.
    void Init(const std::string& cardName, const std::string& description,
              engine::Vector2 targetPos);
    /// Sets the texts and plays the rise from 300 to 400 units above `targetPos`.
    void ShowInfo(const std::string& cardName, const std::string& description,
                  engine::Vector2 targetPos);

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::EffectPlayer> showEffect;

protected:
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    /// The frame the popup was shown in: the press that made it is not the next one.
    std::uint64_t shownFrame_ = 0;
};

}  // namespace game
