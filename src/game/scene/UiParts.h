#pragma once
// Short ways to lay out interface objects while the scene is built in code.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game::scene {

/// Where a rect sits in its parent (the fields of a RectTransform).
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};
};

/// Fills the parent, `inset` units in from every edge.
Place Stretch(float inset = 0.0f);
/// A rect of `size` whose pivot sits `position` away from the point `anchor` of the parent.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
         engine::Vector2 pivot = {0.5f, 0.5f});
/// Spans the parent's width (`inset` in from the sides) at the height `anchorY`, with a
/// fixed height.
Place Band(float anchorY, float y, float height, float pivotY, float inset = 0.0f);

/// A new child with a RectTransform.
engine::GameObject& UiChild(engine::GameObject& parent, std::string name, const Place& place);
engine::RectTransform& SetPlace(engine::GameObject& object, const Place& place);

engine::Image& AddImage(engine::GameObject& object, engine::Color color,
                        engine::SpritePtr sprite = nullptr);
engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                      engine::TextAnchor alignment, engine::Color color);

/// A child holding only a text label.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                    const Place& place, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::White());

/// A coloured, rounded button with its label in a child "Text".
engine::Button& ButtonChild(engine::GameObject& parent, std::string name, std::string label,
                            const Place& place, engine::Color color, float fontSize = 52.0f);

}  // namespace game::scene
