#pragma once
// Reads the fields of one JSON object into typed values. The first problem is reported
// with the object's place ("data/cards.json: objectCards[2] \"YuanTie\": ...") and the
// reader then does nothing more, so a caller can read every field and check once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/JsonTypes.h"
#include "game/content/Problem.h"

namespace game {

class FieldReader {
public:
    /// `where` names the object in messages; `object` must outlive the reader.
    FieldReader(const nlohmann::json& object, std::string where, Problem& problem);

    /// Reads `key` into `out` when present; absent leaves `out` (the default) as it is.
    /// True when a value was read.
    template <class T>
    bool Optional(std::string_view key, T& out) {
        const nlohmann::json* value = Take(key);
        if (value == nullptr) {
            return false;
        }
        if (!JsonType<T>::Read(*value, out)) {
            Fail(std::string(key) + " must be " + JsonType<T>::Expected() + ", not " +
                 ShowJson(*value));
            return false;
        }
        return true;
    }

    template <class T>
    bool Required(std::string_view key, T& out) {
        if (!failed() && Peek(key) == nullptr) {
            Fail(std::string(key) + " is missing");
            return false;
        }
        return Optional(key, out);
    }

    /// Reads a text that is shown or names something (see TextProblem); absent leaves
    /// `out` as it is. True when a value was read.
    bool OptionalText(std::string_view key, std::string& out, std::size_t mostBytes);
    bool RequiredText(std::string_view key, std::string& out, std::size_t mostBytes);
    /// Reports `what` (a field, or an item of one) when `text` is not fit to show.
    void CheckText(std::string_view what, std::string_view text, std::size_t mostBytes);

    /// Reports a number outside [low, high]; infinities and NaN are always outside.
    void CheckRange(std::string_view key, int value, int low, int high);
    void CheckRange(std::string_view key, float value, float low, float high);
    void CheckAtLeast(std::string_view key, int value, int low);
    /// Reports a list of more than `most` items.
    void CheckCount(std::string_view key, std::size_t count, std::size_t most);

    /// The raw value of `key`, or null; marks the key as read.
    const nlohmann::json* Take(std::string_view key);
    /// Reports `what` about this object.
    void Fail(const std::string& what);
    /// Reports the first field nothing has read: a misspelt name would otherwise leave
    /// the default in place without a word.
    void RejectUnknown();

    /// Names the object anew, once its identifier is known.
    void Rename(std::string where) { where_ = std::move(where); }
    const std::string& where() const { return where_; }
    bool failed() const { return problem_.found(); }

private:
    const nlohmann::json* Peek(std::string_view key) const;

    const nlohmann::json& object_;
    std::string where_;
    Problem& problem_;
    std::vector<std::string> read_;
};

}  // namespace game
