#pragma once
// A callable passed down a call without being stored: a pointer to it and to a function
// that calls it. Unlike std::function it never allocates, so a walk called every frame
// with a lambda of many captures costs nothing on the heap. It must not outlive the call.

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class FunctionRef;

template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
public:
    template <typename Callable,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, FunctionRef> &&
                                          std::is_invocable_r_v<Result, Callable&, Args...>>>
    // NOLINTNEXTLINE(google-explicit-constructor): it stands in for the callable itself
    FunctionRef(Callable&& callable)
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, Args... args) -> Result {
              return (*static_cast<std::add_pointer_t<Callable>>(target))(
                  std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    Result (*call_)(void*, Args...);
};

}  // namespace engine
