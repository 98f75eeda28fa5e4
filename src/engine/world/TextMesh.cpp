/*
 * Lists a label with its scene's LabelRegistry while it is enabled; the label's own slot tells
 * whether there is a listing to undo.
 */
#include "engine/world/TextMesh.h"

#include "engine/core/Scene.h"
#include "engine/world/LabelRegistry.h"

namespace engine {

void TextMesh::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<LabelRegistry>().Add(*this);
    }
}

void TextMesh::OnDisable() {
    if (!slot_.value.registered()) {
        return;
    }
    if (Scene* s = scene()) {
        if (LabelRegistry* registry = s->FindService<LabelRegistry>()) {
            registry->Remove(*this);
        }
    }
}

}  // namespace engine
