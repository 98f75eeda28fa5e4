#include "app/PageOptions.h"

#include <array>
#include <functional>
#include <optional>

#include "app/Options.h"
#include "engine/core/NumberText.h"

namespace app {
namespace {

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
            i += 2;
        } else {
            out += c;  // a stray '%' stands for itself, as browsers read it
        }
    }
    return out;
}

// What a page cannot use: the window choice and size, files of this machine, scripted
// runs (the page has window.drilltrain.run for scripts) and the bot.
constexpr std::array<std::string_view, 13> kDesktopOnly{
    "--headless", "--offscreen", "--size", "--script",   "--max-frames", "--screenshot", "--frames",
    "--font",     "--data",      "--bot",  "--bot-shot", "--bot-trace",  "--save",
};

bool IsDesktopOnly(std::string_view option) {
    for (std::string_view desktop : kDesktopOnly) {
        if (option == desktop) {
            return true;
        }
    }
    return false;
}

/// The option a line of the usage text starts with ("--seed" of "  --seed N  ..."), or
/// nothing for a line that goes on from the one before.
std::optional<std::string_view> OptionOfUsageLine(std::string_view line) {
    if (line.substr(0, 4) != "  --") {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(2);
    return rest.substr(0, rest.find(' '));
}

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
        const std::string name = "--" + Decode(key);
        if (error.empty() && IsDesktopOnly(name)) {
            error = "the page does not take '" + name.substr(2) +
                    "': it is an option of the desktop program";
        }
    });
    return error;
}

std::string PageUsageText() {
    const std::string usage = UsageText();
    std::string out;
    bool keep = true;
    std::size_t start = 0;
    while (start < usage.size()) {
        const std::size_t end = usage.find('\n', start);
        const std::size_t next = end == std::string::npos ? usage.size() : end + 1;
        const std::string_view line(usage.data() + start, next - start);
        if (const std::optional<std::string_view> option = OptionOfUsageLine(line)) {
            keep = !IsDesktopOnly(*option);
        } else if (line.substr(0, 3) != "   ") {
            keep = true;  // not an option's line, nor one that goes on from it
        }
        if (keep) {
            out += line;
        }
        start = next;
    }
    return out;
}

}  // namespace app
