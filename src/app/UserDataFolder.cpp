/*
 * Finds the user's data folder from the environment, trying XDG_DATA_HOME before HOME. A variable
 * that is unset or not absolute counts as missing, and if both are, the path returned is empty.
 */
#include "app/UserDataFolder.h"

#include <cstdlib>

namespace app {
namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserDataFolder() {
    if (const auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "drilltrain";
    }
    if (const auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "drilltrain";
    }
    return {};
}

}  // namespace app
