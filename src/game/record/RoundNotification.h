#pragma once
// A record's round action: one ordered list of listeners, told apart into actors and the
// rest. An actor passes the round to the board's model (a card's view does), so it only
// has something to do when the record can act; the board then needs to tell it only
// then. Any other listener hears every round its record stands on the board for, and the
// board is told when such a listener comes or goes.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Notification.h"

namespace game {

class Card;

class RoundNotification {
public:
    /// Hears that a record's round action gained or lost a listener that is not an actor.
    class Watcher {
    public:
        virtual void ListenersChanged(const Card& card) = 0;

    protected:
        ~Watcher() = default;
    };

    RoundNotification() = default;
    // A copy of a record carries no listeners and no watcher.
    RoundNotification(const RoundNotification& /*other*/) {}
    RoundNotification& operator=(const RoundNotification& /*other*/) { return *this; }

    /// A listener that passes the round to the board's model.
    template <class T>
    void SubscribeActor(T* target, void (T::*op)()) {
        listeners_.Subscribe(target, op);
    }
    template <class T>
    void UnsubscribeActor(T* target, void (T::*op)()) {
        listeners_.Unsubscribe(target, op);
    }

    /// A listener that hears every round.
    template <class T>
    void Subscribe(T* target, void (T::*op)()) {
        listeners_.Subscribe(target, op);
        AddHearer(engine::Notification::MakeKey(target, op));
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*op)()) {
        Unsubscribe(engine::Notification::MakeKey(target, op));
    }
    void Subscribe(const engine::Notification::Key& key, std::function<void()> callback) {
        listeners_.Subscribe(key, std::move(callback));
        AddHearer(key);
    }
    void Unsubscribe(const engine::Notification::Key& key) {
        listeners_.Unsubscribe(key);
        const auto found = std::find(hearers_.rbegin(), hearers_.rend(), key);
        if (found != hearers_.rend()) {
            hearers_.erase(std::next(found).base());
            Tell();
        }
    }

    void Raise() { listeners_.Raise(); }
    std::size_t Count() const { return listeners_.Count(); }
    bool empty() const { return listeners_.empty(); }
    void Clear() {
        listeners_.Clear();
        if (!hearers_.empty()) {
            hearers_.clear();
            Tell();
        }
    }

    /// Whether a listener other than an actor hears this record's rounds.
    bool HeardEveryRound() const { return !hearers_.empty(); }
    /// Tells `watcher` of every change of the listeners that hear every round; `owner` is
    /// the record this notification belongs to. The watcher may go first.
    void Watch(std::weak_ptr<Watcher> watcher, const Card* owner) {
        watcher_ = std::move(watcher);
        owner_ = owner;
    }

private:
    void AddHearer(const engine::Notification::Key& key) {
        hearers_.push_back(key);
        Tell();
    }
    void Tell() const {
        if (owner_ == nullptr) {
            return;
        }
        if (const std::shared_ptr<Watcher> watcher = watcher_.lock()) {
            watcher->ListenersChanged(*owner_);
        }
    }

    engine::Notification listeners_;
    std::vector<engine::Notification::Key> hearers_;
    std::weak_ptr<Watcher> watcher_;
    const Card* owner_ = nullptr;
};

}  // namespace game
