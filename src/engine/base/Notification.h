#pragma once
// An ordered list of parameterless callbacks, like a multicast delegate.
//
// Subscribers are identified by (target, operation) so that "unsubscribe" can find the
// last equal entry without comparing std::function objects. Changes during a raise are
// safe: entries removed mid-raise are skipped, entries added mid-raise wait for the next
// raise, and the list is compacted once the outermost raise ends.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Notification {
public:
    /// Identity of one subscription: the target object and the operation's bytes.
    struct Key {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> operation{};
        bool operator==(const Key& other) const {
            return target == other.target && operation == other.operation;
        }
    };

    Notification() = default;
    // A copy of a record carries no subscribers.
    Notification(const Notification&) {}
    Notification& operator=(const Notification&) { return *this; }
    Notification(Notification&&) = delete;
    Notification& operator=(Notification&&) = delete;

    template <class T>
    void Subscribe(T* target, void (T::*op)()) {
        using Op = void (T::*)();
        entries_.push_back({MakeKey(target, op),
                            [](const Key& key) {
                                Op member;
                                std::memcpy(&member, key.operation.data(), sizeof(Op));
                                (static_cast<T*>(const_cast<void*>(key.target))->*member)();
                            },
                            nullptr, true});
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*op)()) {
        Unsubscribe(MakeKey(target, op));
    }

    /// Subscribes a callback under an explicit key (for lambdas).
    void Subscribe(const Key& key, std::function<void()> callback) {
        entries_.push_back(
            {key, nullptr, std::make_shared<std::function<void()>>(std::move(callback)), true});
    }
    /// Removes the last live entry with this key; does nothing when there is none.
    void Unsubscribe(const Key& key) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.alive && e.key == key) {
                e.alive = false;
                if (raiseDepth_ == 0) {
                    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    pendingCompact_ = true;
                }
                return;
            }
        }
    }

    void Raise() {
        const std::size_t count = entries_.size();
        ++raiseDepth_;
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].alive) {
                continue;
            }
            // Copy what the call needs: the callback may subscribe and grow the vector.
            if (entries_[i].thunk != nullptr) {
                const Key key = entries_[i].key;
                entries_[i].thunk(key);
            } else {
                const auto callback = entries_[i].callback;
                (*callback)();
            }
        }
        if (--raiseDepth_ == 0 && pendingCompact_) {
            Compact();
        }
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : entries_) {
            n += e.alive ? 1 : 0;
        }
        return n;
    }
    bool empty() const { return Count() == 0; }
    void Clear() {
        if (raiseDepth_ == 0) {
            entries_.clear();
        } else {
            for (Entry& e : entries_) {
                e.alive = false;
            }
            pendingCompact_ = true;
        }
    }

    template <class T, class Op>
    static Key MakeKey(const T* target, Op op) {
        static_assert(sizeof(Op) <= sizeof(Key::operation));
        Key key;
        key.target = target;
        std::memcpy(key.operation.data(), &op, sizeof(Op));
        return key;
    }

private:
    struct Entry {
        Key key;
        void (*thunk)(const Key&);  // member operations: no allocation per raise
        std::shared_ptr<std::function<void()>> callback;
        bool alive;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        pendingCompact_ = false;
    }

    std::vector<Entry> entries_;
    int raiseDepth_ = 0;
    bool pendingCompact_ = false;
};

}  // namespace engine
