#include "engine/platform/Platform.h"

#include <cctype>

#include "engine/core/Log.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Platform::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;  // no host
    }
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters and spaces have no place in an address we hand on.
        if (u < 0x21 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Platform::OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) {
        Debug::LogWarning("Refused to open a non-web address: " + std::string(address));
        return false;
    }
    return LaunchOpener(std::string(address));
}

bool SpawnSystemOpener(const std::string& address) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    // Double spawn is unnecessary: the opener returns quickly; reap it without blocking
    // the frame by not waiting at all (the child is re-parented when we exit).
    char program[] = "xdg-open";
    std::string arg = address;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debug::LogWarning("Could not start xdg-open to show " + address);
        return false;
    }
    return true;
#else
    (void)address;
    return false;
#endif
}

}  // namespace engine
