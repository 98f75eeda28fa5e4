#pragma once
#include <string>

namespace engine {

/// The shortest text that reads back as the same float: "0.01", not "0.010000". Written
/// without the float form of std::to_chars, which the web toolchain's library lacks.
std::string ShortestFloatText(float value);

/// The value of one hexadecimal digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace engine
