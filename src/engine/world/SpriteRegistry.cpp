#include "engine/world/SpriteRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/VisibilityHandler.h"

namespace engine {
namespace {

// A cache this large has outlived most of the objects in it.
constexpr std::size_t kSiblingCacheLimit = 1u << 16;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace

SpriteRegistry::SpriteRegistry(Scene& scene) : scene_(scene) {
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
    SortForDrawing();
    return drawList_;
}

int SpriteRegistry::SiblingIndex(const GameObject& object) {
    const GameObject* parent = object.parent();
    const auto& list = parent != nullptr ? parent->children() : scene_.roots();
    const auto cached = siblingCache_.find(&object);
    if (cached != siblingCache_.end()) {
        const auto index = static_cast<std::size_t>(cached->second);
        if (index < list.size() && list[index].get() == &object) {
            return cached->second;
        }
    }
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&object](const auto& p) { return p.get() == &object; });
    const int index = static_cast<int>(it - list.begin());
    siblingCache_[&object] = index;
    return index;
}

void SpriteRegistry::AppendPath(const SpriteRenderer& renderer) {
    const std::size_t start = pathPool_.size();
    // Built from the end: the component's place on its object, then a -1 that puts the
    // object's own sprites before those of its children, then the sibling indices upwards.
    const auto& components = renderer.gameObject().components();
    const auto own = std::find_if(components.begin(), components.end(),
                                  [&renderer](const auto& c) { return c.get() == &renderer; });
    pathPool_.push_back(static_cast<int>(own - components.begin()));
    pathPool_.push_back(-1);
    for (const GameObject* o = &renderer.gameObject(); o != nullptr; o = o->parent()) {
        pathPool_.push_back(SiblingIndex(*o));
    }
    std::reverse(pathPool_.begin() + static_cast<std::ptrdiff_t>(start), pathPool_.end());
    pathSpans_.emplace_back(start, pathPool_.size() - start);
}

void SpriteRegistry::SortForDrawing() {
    if (siblingCache_.size() > kSiblingCacheLimit) {
        siblingCache_.clear();
    }
    pathPool_.clear();
    pathSpans_.clear();
    order_.clear();
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        AppendPath(*drawList_[i]);
        order_.push_back(i);
    }
    const auto pathBegin = [this](std::size_t i) {
        return pathPool_.begin() + static_cast<std::ptrdiff_t>(pathSpans_[i].first);
    };
    const auto pathEnd = [this, &pathBegin](std::size_t i) {
        return pathBegin(i) + static_cast<std::ptrdiff_t>(pathSpans_[i].second);
    };
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        const int orderA = drawList_[a]->sortingOrder;
        const int orderB = drawList_[b]->sortingOrder;
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return std::lexicographical_compare(pathBegin(a), pathEnd(a), pathBegin(b), pathEnd(b));
    });
    sorted_.clear();
    for (std::size_t i : order_) {
        sorted_.push_back(drawList_[i]);
    }
    drawList_.swap(sorted_);
}

}  // namespace engine
