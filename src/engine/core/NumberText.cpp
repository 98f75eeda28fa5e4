#include "engine/core/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ShortestFloatText(float value) {
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

}  // namespace engine
