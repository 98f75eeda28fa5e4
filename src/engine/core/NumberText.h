#pragma once
#include <string>

namespace engine {

/// The shortest text that reads back as the same float: "0.01", not "0.010000". Written
/// without the float form of std::to_chars, which the web toolchain's library lacks.
std::string ShortestFloatText(float value);

}  // namespace engine
