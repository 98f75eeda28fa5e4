#pragma once
// Checked conversions from JSON values to the types the data files hold. Each Read
// answers false when the value has the wrong type or range, leaving the caller to say
// where; Expected() tells what the value should have been.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/content/PictureStyle.h"
#include "game/record/CardStatus.h"
#include "game/record/UpgradeType.h"

namespace game {

template <class T>
struct JsonType;

template <>
struct JsonType<int> {
    static bool Read(const nlohmann::json& value, int& out);
    static std::string Expected() { return "a whole number"; }
    static std::string Items() { return "whole numbers"; }
};

template <>
struct JsonType<float> {
    static bool Read(const nlohmann::json& value, float& out);
    static std::string Expected() { return "a number"; }
    static std::string Items() { return "numbers"; }
};

template <>
struct JsonType<bool> {
    static bool Read(const nlohmann::json& value, bool& out);
    static std::string Expected() { return "true or false"; }
    static std::string Items() { return "true or false values"; }
};

template <>
struct JsonType<std::string> {
    static bool Read(const nlohmann::json& value, std::string& out);
    static std::string Expected() { return "a text"; }
    static std::string Items() { return "texts"; }
};

template <>
struct JsonType<engine::Vector2> {
    static bool Read(const nlohmann::json& value, engine::Vector2& out);
    static std::string Expected() { return "a pair of numbers [x, y]"; }
    static std::string Items() { return "pairs of numbers"; }
};

template <>
struct JsonType<CardStatus> {
    static bool Read(const nlohmann::json& value, CardStatus& out);
    static std::string Expected() { return "\"Front\" or \"Back\""; }
    static std::string Items() { return "faces (\"Front\" or \"Back\")"; }
};

template <>
struct JsonType<UpgradeType> {
    static bool Read(const nlohmann::json& value, UpgradeType& out);
    static std::string Expected() {
        return "one of \"All\", \"Drill\", \"Engine\", \"Detector\", \"Attachment\"";
    }
    static std::string Items() {
        return "upgrade kinds (\"All\", \"Drill\", \"Engine\", \"Detector\", \"Attachment\")";
    }
};

template <>
struct JsonType<Rgb> {
    static bool Read(const nlohmann::json& value, Rgb& out);
    static std::string Expected() { return "a colour \"#rrggbb\""; }
    static std::string Items() { return "colours \"#rrggbb\""; }
};

template <class T>
struct JsonType<std::vector<T>> {
    static bool Read(const nlohmann::json& value, std::vector<T>& out) {
        if (!value.is_array()) {
            return false;
        }
        std::vector<T> items(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!JsonType<T>::Read(value[i], items[i])) {
                return false;
            }
        }
        out = std::move(items);
        return true;
    }
    static std::string Expected() { return "a list of " + JsonType<T>::Items(); }
    static std::string Items() { return "lists"; }
};

/// A short rendering of a value for messages, on one line: long or deep values are cut
/// without being walked whole, control characters escaped.
std::string ShowJson(const nlohmann::json& value);
/// A text of a data file as messages show it: quoted, escaped and cut like ShowJson.
std::string ShowText(std::string_view text);

}  // namespace game
