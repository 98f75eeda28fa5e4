#pragma once
// What every target checks beyond "no crash": a refusal is one short line.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

/// Stops the run (a crash libFuzzer keeps) when `holds` is false.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

/// A message fit for one terminal line: no control characters, and short whatever the
/// input held. `room` allows for a file name or line number in front.
inline void RequireOneShortLine(std::string_view message, std::size_t room) {
    Require(!message.empty(), "a refusal says why");
    Require(message.size() <= room, "a refusal is short");
    for (const char c : message) {
        Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a refusal is one line");
    }
}

}  // namespace fuzz
