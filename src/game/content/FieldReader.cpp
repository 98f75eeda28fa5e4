#include "game/content/FieldReader.h"

#include <algorithm>
#include <utility>

namespace game {

FieldReader::FieldReader(const nlohmann::json& object, std::string where, Problem& problem)
    : object_(object), where_(std::move(where)), problem_(problem) {
    if (!object_.is_object()) {
        Fail("must be an object {...}, not " + ShowJson(object_));
    }
}

const nlohmann::json* FieldReader::Peek(std::string_view key) const {
    if (!object_.is_object()) {
        return nullptr;
    }
    const auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : &*it;
}

const nlohmann::json* FieldReader::Take(std::string_view key) {
    if (failed()) {
        return nullptr;
    }
    read_.emplace_back(key);
    return Peek(key);
}

void FieldReader::CheckRange(std::string_view key, int value, int low, int high) {
    if (!failed() && (value < low || value > high)) {
        Fail(std::string(key) + " must be from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + std::to_string(value));
    }
}

void FieldReader::CheckAtLeast(std::string_view key, int value, int low) {
    if (!failed() && value < low) {
        Fail(std::string(key) + " must be at least " + std::to_string(low) + ", not " +
             std::to_string(value));
    }
}

void FieldReader::Fail(const std::string& what) {
    problem_.Report(where_ + ": " + what);
}

void FieldReader::RejectUnknown() {
    if (failed()) {
        return;
    }
    for (const auto& [key, value] : object_.items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            Fail("unknown field \"" + key + "\"");
            return;
        }
    }
}

}  // namespace game
