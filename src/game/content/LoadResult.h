#pragma once
// The outcome of loading a data file: the value, or one message that names the file,
// the entry and the problem. Loading never throws.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace game {

struct LoadError {
    std::string message;
};

template <class T>
class LoadResult {
public:
    LoadResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    LoadResult(LoadError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return *std::get_if<0>(&state_);
    }
    const T& value() const& {
        assert(ok());
        return *std::get_if<0>(&state_);
    }
    T&& value() && {
        assert(ok());
        return std::move(*std::get_if<0>(&state_));
    }

    /// The message; empty when loading succeeded.
    const std::string& error() const {
        static const std::string none;
        const LoadError* error = std::get_if<1>(&state_);
        return error != nullptr ? error->message : none;
    }

private:
    std::variant<T, LoadError> state_;
};

}  // namespace game
