/*
 * Picks the font path by priority: the option, then a non-empty DRILLTRAIN_FONT, then the default.
 * Whether the file exists is not checked here.
 */
#include <cstdlib>

#include "backend/sdl/SdlOptions.h"

namespace backend {

std::string ResolveFontPath(const SdlOptions& options) {
    if (!options.fontPath.empty()) {
        return options.fontPath;
    }
    if (const char* fromEnvironment = std::getenv("DRILLTRAIN_FONT")) {
        if (*fromEnvironment != '\0') {
            return fromEnvironment;
        }
    }
    return kDefaultFontPath;
}

}  // namespace backend
