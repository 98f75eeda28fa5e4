/*
 * Reads a page's query as command line arguments and finds options that a page cannot use.
 * ForEachPiece splits the raw query, and its callers decode the pieces afterwards, so an escaped
 * '&' or '=' stays part of its key or value. The two public functions are independent:
 * ArgsFromQuery does not leave out what CheckPageQuery would refuse.
 */
#include "app/PageOptions.h"

#include <array>
#include <functional>
#include <optional>

#include "engine/core/NumberText.h"

namespace app {
namespace {

// Makes one pass, so decoded text is not decoded again: "%41" is 4 * 16 + 1 = 65, an 'A', while
// "%2541" gives "%41".
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && engine::HexDigitValue(text[i + 1]) >= 0 &&
                   engine::HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(engine::HexDigitValue(text[i + 1]) * 16 +
                                     engine::HexDigitValue(text[i + 2]));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            out += c;  // a stray '%' stands for itself, as browsers read it
        }
    }
    return out;
}

// What a page cannot use: the window choice, files of this machine and scripted runs
// (the page has window.drilltrain.run for scripts).
constexpr std::array<std::string_view, 9> kDesktopOnly{
    "--headless", "--offscreen", "--script", "--max-frames", "--screenshot",
    "--frames",   "--font",      "--data",   "--save",
};

void ForEachPiece(
    std::string_view query,
    const std::function<void(std::string_view key, std::optional<std::string_view> value)>& visit) {
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) {
            continue;
        }
        const std::size_t eq = piece.find('=');
        // A bare key differs from an empty value: "board" visits with nullopt, "board=" with an
        // empty text, which becomes an argument of its own.
        if (eq == std::string_view::npos) {
            visit(piece, std::nullopt);
        } else {
            visit(piece.substr(0, eq), piece.substr(eq + 1));
        }
    }
}

}  // namespace

std::vector<std::string> ArgsFromQuery(std::string_view query) {
    std::vector<std::string> args;
    ForEachPiece(query, [&](std::string_view key, std::optional<std::string_view> value) {
        args.push_back("--" + Decode(key));
        if (value) {
            args.push_back(Decode(*value));
        }
    });
    return args;
}

std::string CheckPageQuery(std::string_view query) {
    std::string error;
    ForEachPiece(query, [&](std::string_view key, std::optional<std::string_view>) {
        // Compared after decoding, just as the arguments are built: "%73ave=x" names --save.
        const std::string name = "--" + Decode(key);
        for (std::string_view desktop : kDesktopOnly) {
            // The visit cannot be stopped early, so error.empty() keeps the first name found.
            if (error.empty() && name == desktop) {
                error = "the page does not take '" + std::string(desktop.substr(2)) +
                        "': it is an option of the desktop program";
            }
        }
    });
    return error;
}

}  // namespace app
