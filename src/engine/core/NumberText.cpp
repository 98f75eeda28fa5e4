#include "engine/core/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The fewest digits in `format` ("%.*g" or "%.*f") that read back as `value`.
std::string FewestDigits(const char* format, int most, float value) {
    char buffer[64];
    for (int digits = 0; digits <= most; ++digits) {
        std::snprintf(buffer, sizeof buffer, format, digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

}  // namespace

std::string ShortestFloatText(float value) {
    // Like to_chars: the shorter of the plain and the exponent form, the plain one on a tie.
    const std::string plain = FewestDigits("%.*f", 45, value);
    const std::string exponent = FewestDigits("%.*g", 9, value);
    return exponent.size() < plain.size() ? exponent : plain;
}

}  // namespace engine
