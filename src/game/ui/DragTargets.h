#pragma once
// What a dragged interface card meets on the board, seen from below: the board's drop
// slots and the carriages stand above the interface cards and implement these.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class UICardDisplay;

/// A cell offered to a dragged card (a drop slot): highlighted while the card is over it.
class CardDropPlace {
public:
    virtual ~CardDropPlace() = default;
    virtual void SetSelect(bool status) = 0;
};

/// A card on the board that a dragged card is offered to (a carriage).
class CardOfferTaker {
public:
    virtual ~CardOfferTaker() = default;
    /// Offers `useCard`, or withdraws the offer with none.
    virtual void SetUseCard(UICardDisplay* useCard) = 0;
    /// Uses the offered card on release; true when it did.
    virtual bool UseCard() = 0;
    /// A card released over it that it did not take: it may say why.
    virtual void RefuseCard(const UICardDisplay& card) { (void)card; }
};

/// A weak reference to a component through an interface it implements: none once the
/// component is gone.
template <class Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    /// The component of `object` that implements Interface, or none.
    static InterfaceRef On(engine::GameObject& object) {
        InterfaceRef found;
        for (const auto& component : object.components()) {
            if (auto* target = dynamic_cast<Interface*>(component.get())) {
                found.component_ = component.get();
                found.target_ = target;
                break;
            }
        }
        return found;
    }

    Interface* Get() const { return component_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// The object of the component, or null.
    engine::GameObject* object() const {
        engine::Component* component = component_.Get();
        return component != nullptr ? &component->gameObject() : nullptr;
    }

private:
    engine::Ref<engine::Component> component_;
    Interface* target_ = nullptr;
};

}  // namespace game
