#include "engine/world/SpriteRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/VisibilityHandler.h"

namespace engine {
namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace

SpriteRegistry::SpriteRegistry(Scene& scene) : scene_(scene), sort_(scene) {
    // Services run their late step in the order they were made: the cameras must have
    // moved before visibility is checked.
    scene.Service<CameraBrain>();
}

void SpriteRegistry::LateUpdate() {
    UpdateVisibility();
}

void SpriteRegistry::Add(SpriteRenderer& renderer) {
    if (renderer.slot_.value.registered()) {
        return;  // switched back on while listed: its visibility carries on
    }
    renderer.slot_.value.index = static_cast<int>(renderers_.size());
    renderer.visibility_.value = {};
    renderers_.push_back(&renderer);
}

void SpriteRegistry::Remove(SpriteRenderer& renderer) {
    if (!renderer.slot_.value.registered()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(renderer.slot_.value.index);
    SpriteRenderer* last = renderers_.back();
    renderers_[slot] = last;
    last->slot_.value.index = static_cast<int>(slot);
    renderers_.pop_back();
    renderer.slot_.value.index = -1;
    renderer.visibility_.value = {};
}

void SpriteRegistry::UpdateVisibility() {
    const Camera* camera = Camera::main(scene_);
    if (camera == nullptr) {
        return;  // nothing looks: keep what was known
    }
    const Rect view = camera->ViewRect();
    // Handlers may switch renderers on and off or destroy them: walk a copy of weak handles.
    checking_.assign(renderers_.begin(), renderers_.end());
    for (const Ref<SpriteRenderer>& ref : checking_) {
        SpriteRenderer* renderer = ref.Get();
        if (renderer == nullptr || !renderer->slot_.value.registered()) {
            continue;
        }
        if (!renderer->gameObject().activeInHierarchy()) {
            Remove(*renderer);  // switched off, then its object went inactive
            continue;
        }
        const bool inView = Overlaps(renderer->WorldBounds(), view);
        auto& state = renderer->visibility_.value;
        if (state.known && state.visible == inView) {
            continue;
        }
        const bool report = state.known || inView;
        state.known = true;
        state.visible = inView;
        if (report) {
            Notify(*renderer, inView);
        }
    }
    checking_.clear();
}

void SpriteRegistry::Notify(SpriteRenderer& renderer, bool visible) {
    const Ref<GameObject> object(&renderer.gameObject());
    // Index loop, re-reading the list: a handler may add or remove components.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* handler = dynamic_cast<IVisibilityHandler*>(component);
        if (handler == nullptr || !component->enabled()) {
            continue;
        }
        visible ? handler->OnBecameVisible() : handler->OnBecameInvisible();
    }
}

const std::vector<const SpriteRenderer*>& SpriteRegistry::CollectDrawable(const Rect& view) {
    drawList_.clear();
    for (const SpriteRenderer* renderer : renderers_) {
        if (!renderer->enabled() || renderer->sprite == nullptr) {
            continue;  // listed only for its visibility
        }
        if (renderer->FacesCamera() && Overlaps(renderer->WorldBounds(), view)) {
            drawList_.push_back(renderer);
        }
    }
    sort_.Sort(drawList_);
    return drawList_;
}

}  // namespace engine
