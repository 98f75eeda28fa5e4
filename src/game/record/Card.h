#pragma once
// The base card record. Every card on the board, in the train or in a panel is one of
// these (or a subclass); views only show a record and follow its notifications.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Notification.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "game/record/CardStatus.h"
#include "game/record/RoundNotification.h"

namespace game {

class Card;
using CardPtr = std::shared_ptr<Card>;

class Card {
public:
    Card() = default;
    /// Copies fields and lists (the listed records are shared); subscribers are not copied.
    Card(const Card&) = default;
    // Records are shared by pointer; assigning one over another has no meaning in the game.
    Card& operator=(const Card&) = delete;
    virtual ~Card() = default;

    /// A new record of the same class with the same field values and no subscribers.
    virtual CardPtr Clone() const { return std::make_shared<Card>(*this); }

    /// Sets `cardAction`, then tells the views through `VisableAction`.
    void SetCardActon(bool active);

    /// Whether the current face lets the card fall in the gravity zone.
    bool HasGravity() const { return status == CardStatus::Front ? frontGravity : backGravity; }

    std::string id;
    std::string cardName;
    std::string description;
    // Kept beside the shown texts for a later English locale.
    std::string nameEn;
    std::string descriptionEn;
    engine::SpritePtr frontSprite;
    engine::SpritePtr backSprite;
    engine::Vector2 pos;
    CardStatus status = CardStatus::Back;
    bool canStack = false;
    int stackCount = 1;
    int stackLimit = 10;
    bool isHide = true;
    engine::Notification UpdateCard;
    int excavationCount = 1;
    std::vector<CardPtr> needCards;
    std::vector<int> needNumber;
    int producedFuelQuantity = 0;
    bool frontGravity = true;
    bool backGravity = false;
    bool cardAction = false;  ///< written through SetCardActon only
    RoundNotification RoundAction;
    engine::Notification VisableAction;
};

/// Whether the record is of class T or one derived from it.
template <class T>
bool Is([[maybe_unused]] const Card& card) {
    if constexpr (std::is_base_of_v<T, Card>) {
        return true;  // every record is a Card
    } else {
        return dynamic_cast<const T*>(&card) != nullptr;
    }
}

template <class T>
bool Is(const CardPtr& card) {
    return card != nullptr && Is<T>(*card);
}

/// The record seen as a T, or null when it is not one.
template <class T>
std::shared_ptr<T> As(const CardPtr& card) {
    return std::dynamic_pointer_cast<T>(card);
}

/// Clone with the static type kept, for callers that know the class.
template <class T>
std::shared_ptr<T> CloneAs(const T& card) {
    // Clone keeps the dynamic class, which is T or derived from it.
    return std::static_pointer_cast<T>(card.Clone());
}

}  // namespace game
