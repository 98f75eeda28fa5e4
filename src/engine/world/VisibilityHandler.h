#pragma once
// Optional interface of a component: told when a sprite renderer on its object comes into
// the main camera's view or leaves it. Checked once a frame after the cameras moved; only
// enabled components are told.

namespace engine {

class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

}  // namespace engine
