#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Walk() {
//       co_await WaitSeconds{0.5f};
//       co_await WaitUntil{[this] { return !moveEffect->enabled(); }};
//       co_await Fall();          // a nested routine: starts at once, waited for
//   }
//
// A routine started with Component::StartCoroutine runs its first step inside that call,
// then resumes once per frame whenever its wait is over. It ends with its owner.
// Write routines as member functions, not capturing lambdas: a lambda's captures die
// with the lambda object, long before the routine ends.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

#include "engine/base/Clock.h"

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { Frame, Seconds, Until, While, Child };

    struct promise_type {
        const Clock* clock = nullptr;
        WaitKind kind = WaitKind::Frame;
        double until = 0.0;
        std::function<bool()> condition;
        Handle child;

        ~promise_type() {
            if (child) {
                child.destroy();
            }
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another one starts it at once and waits for its end.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    /// Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

    /// Runs the routine's next step if its wait is over; true once it has ended.
    static bool Step(Handle h);
    /// Runs the first step; true when the routine ended within it.
    static bool Begin(Handle h, const Clock& clock);

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

/// Waits until the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().kind = Routine::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

/// Waits for a number of seconds of game time (resumes on the first frame at or past it).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.kind = Routine::WaitKind::Seconds;
        p.until = (p.clock ? p.clock->time : 0.0) + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

/// Waits, a frame at a time, until the condition holds (checked from the next frame on).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().kind = Routine::WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

/// Waits, a frame at a time, while the condition holds (checked from the next frame on).
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().kind = Routine::WaitKind::While;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
