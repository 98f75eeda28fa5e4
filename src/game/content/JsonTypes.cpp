/*
 * Converts parsed JSON values to the types the data files use, and renders values for error
 * messages. Each Read tests the JSON type before it extracts anything and writes its output only
 * on success, so a refused value leaves the caller's default alone. ShowJson and ShowText both go
 * through Render, which stops early on long or deep input, and then through Printable for the
 * final cut.
 */
#include "game/content/JsonTypes.h"

#include <cstdint>
#include <limits>

#include "engine/core/NumberText.h"
#include "game/content/TextCheck.h"

namespace game {
namespace {

// Reads two hex digits starting at `at`; the caller must have made sure that both exist. "7f"
// gives 7 * 16 + 15 = 127.
bool ReadChannel(const std::string& text, std::size_t at, std::uint8_t& out) {
    const int high = engine::HexDigitValue(text[at]);
    const int low = engine::HexDigitValue(text[at + 1]);
    if (high < 0 || low < 0) {
        return false;
    }
    out = static_cast<std::uint8_t>(high * 16 + low);
    return true;
}

/// A number past the float's range becomes an infinity, which every range check refuses,
/// rather than undefined behaviour.
float ToFloat(double number) {
    // Held as a double so that the comparison happens before any narrowing: converting an
    // out-of-range double to float is what must not happen.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (number > kLargest) {
        return std::numeric_limits<float>::infinity();
    }
    if (number < -kLargest) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(number);
}

constexpr std::size_t kLongestShown = 40;

/// Appends a rendering of `value` to `out` until `out` holds more than kLongestShown
/// bytes; deep or long values are never walked whole.
void Render(const nlohmann::json& value, std::string& out, int depth) {
    // Tested on entry because a key or an earlier sibling may already have filled `out` during the
    // same walk.
    if (out.size() > kLongestShown) {
        return;
    }
    constexpr int kDeepestShown = 4;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        out += array ? '[' : '{';
        // The outermost value has depth 0, so five nested arrays around a 1 come out as
        // [[[[[…]]]]]: the fifth, at depth 4, shows only that it holds something. An empty one
        // still shows as [] or {}.
        if (depth >= kDeepestShown && !value.empty()) {
            out += "…";
        } else {
            bool first = true;
            for (auto it = value.begin(); it != value.end() && out.size() <= kLongestShown; ++it) {
                if (!first) {
                    out += ',';
                }
                first = false;
                if (!array) {
                    // Wrapping the key as a JSON string gives it the same quoting, escaping and
                    // cut as a text value.
                    Render(nlohmann::json(it.key()), out, depth + 1);
                    out += ':';
                }
                Render(*it, out, depth + 1);
            }
        }
        out += array ? ']' : '}';
        return;
    }
    if (value.is_string()) {
        // Only the start of a long text is ever shown.
        const auto& text = value.get_ref<const std::string&>();
        const nlohmann::json start = text.substr(0, kLongestShown + 1);
        // The cut above counts bytes and may split a UTF-8 character. The replace handler puts a
        // substitute there, where the default one would throw.
        out += start.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += value.dump();
}

}  // namespace

bool JsonType<int>::Read(const nlohmann::json& value, int& out) {
    // Unsigned values come first because nlohmann's is_number_integer is true for them too. Read
    // as int64, 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    // Numbers stored as floating point end here, so 3.0 is refused even though its value is whole.
    return false;
}

bool JsonType<float>::Read(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    out = ToFloat(value.get<double>());
    return true;
}

bool JsonType<bool>::Read(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonType<std::string>::Read(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool JsonType<engine::Vector2>::Read(const nlohmann::json& value, engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return false;
    }
    out = {ToFloat(value[0].get<double>()), ToFloat(value[1].get<double>())};
    return true;
}

bool JsonType<CardStatus>::Read(const nlohmann::json& value, CardStatus& out) {
    // A JSON value of another type compares unequal to a string, so numbers and null reach the
    // refusal without a type test. The match is case-sensitive.
    if (value == "Front") {
        out = CardStatus::Front;
    } else if (value == "Back") {
        out = CardStatus::Back;
    } else {
        return false;
    }
    return true;
}

bool JsonType<UpgradeType>::Read(const nlohmann::json& value, UpgradeType& out) {
    if (value == "All") {
        out = UpgradeType::All;
    } else if (value == "Drill") {
        out = UpgradeType::Drill;
    } else if (value == "Engine") {
        out = UpgradeType::Engine;
    } else if (value == "Detector") {
        out = UpgradeType::Detector;
    } else if (value == "Attachment") {
        out = UpgradeType::Attachment;
    } else {
        return false;
    }
    return true;
}

bool JsonType<Rgb>::Read(const nlohmann::json& value, Rgb& out) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    Rgb colour;
    // The length is tested first, which keeps every index below in range. "#1a2b3c" gives 26, 43
    // and 60.
    if (text.size() != 7 || text[0] != '#' || !ReadChannel(text, 1, colour.r) ||
        !ReadChannel(text, 3, colour.g) || !ReadChannel(text, 5, colour.b)) {
        return false;
    }
    out = colour;
    return true;
}

std::string ShowJson(const nlohmann::json& value) {
    std::string text;
    Render(value, text, 0);
    // The dump escapes C0 controls; DEL, C1 and the line separators it leaves.
    return Printable(text, kLongestShown);
}

std::string ShowText(std::string_view text) {
    // Cut before the copy, so a huge text is not duplicated just to show its start.
    return ShowJson(nlohmann::json(std::string(text.substr(0, kLongestShown + 1))));
}

}  // namespace game
