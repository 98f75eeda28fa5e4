/*
 * Turns the members of one JSON object into typed values, with a Problem shared with the caller as
 * the stop signal. Reads pass through Take, which notes the key in read_ and hands back the raw
 * value; the Check methods then test what was read. Once the Problem holds something, Take gives
 * null and the checks return early. RejectUnknown compares the object's keys with read_, so it
 * must come after the last read.
 */
#include "game/content/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/NumberText.h"
#include "game/content/TextCheck.h"

namespace game {
FieldReader::FieldReader(const nlohmann::json& object, std::string where, Problem& problem)
    : object_(object), where_(std::move(where)), problem_(problem) {
    if (!object_.is_object()) {
        Fail("must be an object {...}, not " + ShowJson(object_));
    }
}

// Looks without noting the key, so Required can test for presence and CheckRange can quote the raw
// number without making a field count as read.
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
    // Noted even when the key is absent, which does no harm: RejectUnknown walks the object's own
    // keys and only looks them up here.
    read_.emplace_back(key);
    return Peek(key);
}

void FieldReader::CheckRange(std::string_view key, int value, int low, int high) {
    if (!failed() && (value < low || value > high)) {
        Fail(std::string(key) + " must be from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + std::to_string(value));
    }
}

void FieldReader::CheckRange(std::string_view key, float value, float low, float high) {
    // Asks whether the value is inside, not outside: NaN fails both comparisons and so falls
    // through to the report.
    if (failed() || (value >= low && value <= high)) {
        return;
    }
    // The file's own number: one past the float's range would read "inf".
    const nlohmann::json* raw = Peek(key);
    const std::string shown =
        raw != nullptr && raw->is_number() ? ShowJson(*raw) : engine::ShortestFloatText(value);
    Fail(std::string(key) + " must be from " + engine::ShortestFloatText(low) + " to " +
         engine::ShortestFloatText(high) + ", not " + shown);
}

void FieldReader::CheckCount(std::string_view key, std::size_t count, std::size_t most) {
    if (!failed() && count > most) {
        Fail(std::string(key) + " must hold at most " + std::to_string(most) + " items, not " +
             std::to_string(count));
    }
}

void FieldReader::CheckText(std::string_view what, std::string_view text, std::size_t mostBytes) {
    if (failed()) {
        return;
    }
    if (const std::string problem = TextProblem(text, mostBytes); !problem.empty()) {
        Fail(std::string(what) + " " + problem);
    }
}

bool FieldReader::OptionalText(std::string_view key, std::string& out, std::size_t mostBytes) {
    // Read into a local first, so that a text refused by CheckText leaves the caller's default
    // untouched.
    std::string text;
    if (!Optional(key, text)) {
        return false;
    }
    CheckText(key, text, mostBytes);
    if (failed()) {
        return false;
    }
    out = std::move(text);
    return true;
}

bool FieldReader::RequiredText(std::string_view key, std::string& out, std::size_t mostBytes) {
    if (!failed() && Peek(key) == nullptr) {
        Fail(std::string(key) + " is missing");
        return false;
    }
    return OptionalText(key, out, mostBytes);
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
    // With "upTo" read and the object holding "upTo" and "crad", the second is reported and the
    // walk stops.
    for (const auto& [key, value] : object_.items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            Fail("unknown field " + ShowText(key));
            return;
        }
    }
}

}  // namespace game
