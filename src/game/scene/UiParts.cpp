/*
 * Builds interface objects in two steps: a Place is worked out from a few numbers, then written
 * into the RectTransform of a child that may also get an image, text or button. Stretch, At and
 * Band only compute; UiChild creates the child and passes its Place to SetPlace, and Label and
 * ButtonChild build on UiChild. The references handed back point to objects and components that
 * the scene's objects own.
 */
#include "game/scene/UiParts.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ScenePictures.h"

namespace game::scene {

Place Stretch(float inset) {
    Place place;
    place.anchorMin = {0.0f, 0.0f};
    place.anchorMax = {1.0f, 1.0f};
    // With the anchors on opposite corners, size is a difference from the parent's: an inset of 22
    // gives -44, so a 150-unit parent leaves 106.
    place.size = {-2.0f * inset, -2.0f * inset};
    return place;
}

Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
         engine::Vector2 pivot) {
    Place place;
    place.anchorMin = anchor;
    place.anchorMax = anchor;
    place.position = position;
    place.size = size;
    place.pivot = pivot;
    return place;
}

Place Band(float anchorY, float y, float height, float pivotY, float inset) {
    Place place;
    place.anchorMin = {0.0f, anchorY};
    place.anchorMax = {1.0f, anchorY};
    place.position = {0.0f, y};
    // Mixed meaning: the width is a difference from the parent's, as the anchors span it, while
    // the height is absolute because both anchors share one y.
    place.size = {-2.0f * inset, height};
    place.pivot = {0.5f, pivotY};
    return place;
}

engine::RectTransform& SetPlace(engine::GameObject& object, const Place& place) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // An existing rect is moved rather than joined by a second one.
    if (rect == nullptr) {
        rect = &object.AddComponent<engine::RectTransform>();
    }
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetAnchoredPosition(place.position);
    rect->SetSizeDelta(place.size);
    rect->SetPivot(place.pivot);
    return *rect;
}

engine::GameObject& UiChild(engine::GameObject& parent, std::string name, const Place& place) {
    engine::GameObject& child = parent.AddChild(std::move(name));
    SetPlace(child, place);
    return child;
}

engine::Image& AddImage(engine::GameObject& object, engine::Color color, engine::SpritePtr sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                      engine::TextAnchor alignment, engine::Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    return label;
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                    const Place& place, float fontSize, engine::TextAnchor alignment,
                    engine::Color color) {
    engine::GameObject& object = UiChild(parent, std::move(name), place);
    return AddText(object, std::move(text), fontSize, alignment, color);
}

engine::Button& ButtonChild(engine::GameObject& parent, std::string name, std::string label,
                            const Place& place, engine::Color color, float fontSize) {
    engine::GameObject& object = UiChild(parent, std::move(name), place);
    // Sized for a rect of fixed size; a stretched button gets a thumb-sized picture.
    const bool fixed = place.anchorMin == place.anchorMax;
    // A stretched place can't size the picture, since its size is a difference from the parent's
    // and may be zero or negative.
    AddImage(object, color, RoundedFill(fixed ? place.size : engine::Vector2{180.0f, 180.0f}));
    auto& button = object.AddComponent<engine::Button>();
    Label(object, "Text", std::move(label), Stretch(), fontSize);
    return button;
}

}  // namespace game::scene
