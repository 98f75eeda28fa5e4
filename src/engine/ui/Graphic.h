#pragma once
// Base of the interface components that draw: a colour and whether ray casts can hit it.
// A graphic fills its object's RectTransform rect.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// Sets only the alpha of the colour.
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    /// The RectTransform of the object, or nullptr.
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
