/*
 * Walks an object tree from the top down and adds a LocalText, bound to the localizer, to each
 * object that has a Text but no LocalText and lies outside a Dialog.
 */
#include "game/scene/LocalTexts.h"

#include "engine/ui/Text.h"
#include "game/dialog/Dialog.h"
#include "game/settings/LocalText.h"
#include "game/settings/Localizer.h"

namespace game::scene {

namespace {

bool InBubble(const engine::GameObject& object) {
    // The climb starts at the object itself and goes on above the root handed in, so a subtree
    // inside a bubble is recognised too.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->GetComponent<Dialog>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AttachLocalTexts(engine::GameObject& root, Localizer& localizer) {
    if (root.GetComponent<engine::Text>() != nullptr && root.GetComponent<LocalText>() == nullptr &&
        !InBubble(root)) {
        root.AddComponent<LocalText>().localizer = &localizer;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        AttachLocalTexts(*root.child(i), localizer);
    }
}

}  // namespace game::scene
