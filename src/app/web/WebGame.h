#pragma once
// The game of the page: the browser front end, the session built from the page's address,
// the desktop's keys, and the hooks that tests and bots use (the headless driver's dump and
// script commands, and where to touch a target).

#include <memory>
#include <string>
#include <string_view>

namespace app {

class WebGame {
public:
    /// What Create says when it makes no game: a problem, or the usage asked for by ?help.
    struct Message {
        std::string text;
        bool isError = true;
    };

    /// Reads the options from the page's `query`, opens the canvas and builds the game.
    /// nullptr with `message` set when it cannot or when only the usage was asked for.
    static std::unique_ptr<WebGame> Create(std::string_view query, Message& message);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// Plays from the browser's frame callback from now on.
    void Start();

    /// The state dump of the headless driver, as JSON.
    std::string Dump();
    /// Runs script commands (one or more lines) as the headless driver does, at its fixed
    /// step. JSON: {"ok": true, "output": what dump lines wrote} or {"ok": false, "error"}.
    std::string Run(const std::string& script);
    /// Where a finger touches `target`, in CSS pixels from the viewport's top-left:
    /// "start" (the title's start button), "cell X Y", or an interface PATH.
    /// JSON: {"x", "y"} (and for an interface object its box: "left", "top", "width",
    /// "height"), or {"error"}.
    std::string Locate(const std::string& target);
    /// Frames drawn, time spent in them and what the last one drew, as JSON.
    std::string Stats();
    /// Saves the game now if it is at rest (the page is being hidden or left).
    void SaveNow();

private:
    struct Parts;
    explicit WebGame(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
