/*
 * Builds the browser game from the page's query and answers text requests about it. Create turns
 * the query into options, then makes the web app, the session, the keys, the frontend and the
 * driver in that order, because the later ones are built on the earlier ones. A step that fails
 * returns null and leaves the reason in the message. Start hands the frames to the web app's loop,
 * while Dump, Run, Locate and Stats work on the same session and web app between frames and reply
 * in JSON.
 */
#include "app/web/WebGame.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "app/DesktopKeys.h"
#include "app/Driver.h"
#include "app/Frontend.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/PageOptions.h"
#include "app/Run.h"
#include "app/SaveKeeper.h"
#include "app/SavePlace.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "backend/web/BrowserStorage.h"
#include "backend/web/WebApp.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"

namespace app {
namespace {

/// Scripts run at the headless driver's fixed step, as the desktop runs them.
class WebFrontend final : public Frontend {
public:
    explicit WebFrontend(backend::WebApp& web) : web_(web) {}
    // Steps the very web app that the browser's loop drives, so frames run for a script move the
    // same game on.
    void RunFrame() override { web_.Step(1.0f / 60.0f); }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "the page takes no screenshots itself; take one with the browser";
        return false;
    }
    bool quitRequested() const override { return false; }

private:
    backend::WebApp& web_;
};

}  // namespace

// The web app is declared first and so is destroyed last, after the session that was given its
// platform.
struct WebGame::Parts {
    std::unique_ptr<backend::WebApp> web;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<DesktopKeys> keys;
    std::unique_ptr<WebFrontend> frontend;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<SaveKeeper> keeper;

    // Create can return early, so any of these pointers may still be null here; resetting a null
    // one does nothing.
    ~Parts() {
        if (web) {
            // The key callback refers to the keys and the web app is attached to the session's
            // scene, so both ties are cut before those objects go.
            web->SetKeyCallback(nullptr);
            web->Detach();
        }
        keeper.reset();
        // The driver and the keys hold the session; the session goes before the canvas.
        driver.reset();
        frontend.reset();
        keys.reset();
        session.reset();
    }
};

std::unique_ptr<WebGame> WebGame::Create(std::string_view query, Message& message) {
    // An empty string means the query is accepted; it is checked before it is turned into
    // arguments.
    if (std::string refused = CheckPageQuery(query); !refused.empty()) {
        message = {"drilltrain: " + refused, true};
        return nullptr;
    }
    const ParsedOptions parsed = ParseOptions(ArgsFromQuery(query));
    if (!parsed.error.empty()) {
        message = {"drilltrain: " + parsed.error, true};
        return nullptr;
    }
    const Options& options = parsed.options;
    if (options.help) {
        // Not an error: the caller still gets null, but can show the text as plain usage.
        message = {PageUsageText(), false};
        return nullptr;
    }
    // The log is emptied before anything is built, so messages from building the game stay in it.
    engine::Debug::Clear();
    engine::Debug::SetEcho(options.verbose);

    auto parts = std::make_unique<Parts>();
    std::string error;
    // From here on an early return destroys the parts made so far through ~Parts.
    parts->web = backend::WebApp::Create(backend::WebOptions{}, error);
    if (!parts->web) {
        message = {"drilltrain: " + error, true};
        return nullptr;
    }
    GameSession::Config config = SessionConfig(options);
    config.dataDir = "/data";  // packed with the page
    // The page keeps its settings for the visit only until the browser's storage stands
    // behind this same interface.
    config.storage = std::make_shared<engine::MemoryStorage>();
    parts->session = GameSession::Create(config, &parts->web->platform(), error);
    if (!parts->session) {
        message = {"drilltrain: " + error, true};
        return nullptr;
    }
    parts->web->Attach(parts->session->scene());
    parts->keys = std::make_unique<DesktopKeys>(*parts->session);
    DesktopKeys& keys = *parts->keys;
    // The lambda refers to the DesktopKeys object itself, not to the pointer in Parts. That object
    // stays where it is when the parts move into the WebGame, so the reference holds until ~Parts
    // clears the callback.
    parts->web->SetKeyCallback([&keys](backend::KeyCode key) { keys.OnKey(key); });
    parts->frontend = std::make_unique<WebFrontend>(*parts->web);
    parts->driver = std::make_unique<Driver>(*parts->session, *parts->frontend, std::nullopt);
    // Without saving the keeper stays null, which SaveNow checks for.
    if (!options.noSave) {
        parts->keeper = std::make_unique<SaveKeeper>(
            *parts->session, std::make_unique<backend::BrowserStorage>("drilltrain/"), "save.json",
            SaveOriginOf(options));
        parts->keeper->OfferOnTitle();
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WebGame>(new WebGame(std::move(parts)));
}

WebGame::WebGame(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where Parts is complete, because the unique_ptr needs the full type to delete it.
WebGame::~WebGame() = default;

void WebGame::Start() {
    parts_->web->StartLoop();
}

void WebGame::SaveNow() {
    if (parts_->keeper) {
        parts_->keeper->SaveNow();
    }
}

std::string WebGame::Dump() {
    return DumpState(*parts_->session).dump();
}

std::string WebGame::Run(const std::string& script) {
    std::istringstream in(script);
    // The whole script is parsed before any command runs, so a parse error leaves the game
    // untouched.
    const ParsedScript parsed = ParseScript(in);
    nlohmann::ordered_json reply;
    if (!parsed.error.empty()) {
        reply["ok"] = false;
        reply["error"] = parsed.error;
        return reply.dump();
    }
    std::ostringstream out;
    std::string error;
    const Driver::Outcome outcome = parts_->driver->Run(parsed.commands, out, error);
    // Every outcome but Failed counts as ok. A failed run replies with the error alone and drops
    // the output gathered up to then.
    reply["ok"] = outcome != Driver::Outcome::Failed;
    if (outcome == Driver::Outcome::Failed) {
        reply["error"] = error;
    } else {
        reply["output"] = out.str();
    }
    return reply.dump();
}

std::string WebGame::Locate(const std::string& target) {
    std::istringstream words(target);
    std::string first;
    words >> first;
    // Unless the first word is "cell" or "start", the whole target is the path, so names with
    // spaces work.
    std::string path = target;
    nlohmann::ordered_json reply;
    engine::Vector2 screen;
    std::string error;
    if (first == "cell") {
        float x = 0.0f;
        float y = 0.0f;
        std::string rest;
        // Exactly two numbers must follow: "cell 3 4" passes, while "cell 3" and "cell 3 4 5" get
        // the error.
        if (!(words >> x >> y) || (words >> rest)) {
            reply["error"] = "cell needs X and Y";
        } else if (!parts_->driver->CellToScreen(x, y, screen, error)) {
            reply["error"] = error;
        } else {
            const engine::Vector2 client = parts_->web->ToClient(screen);
            reply["x"] = client.x;
            reply["y"] = client.y;
        }
        return reply.dump();
    }
    if (first == "start") {
        const game::GameManager* gm = parts_->session->refs().gameManager.Get();
        if (gm == nullptr || !gm->startButton) {
            reply["error"] = "there is no start button";
            return reply.dump();
        }
        // From here "start" is handled like any interface path, so its reply has the box too.
        path = gm->startButton->gameObject().Path();
    }
    if (!parts_->driver->UiToScreen(path, screen, error)) {
        reply["error"] = error;
        return reply.dump();
    }
    const engine::Rect rect =
        parts_->session->scene().Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 centre = parts_->web->ToClient(screen);
    // Screen y grows upwards and CSS y downwards, so the top edge is yMax: a rect with y 100 and
    // height 40 has its top at 140. Converting both corners keeps the width and height below
    // positive and in CSS pixels.
    const engine::Vector2 topLeft = parts_->web->ToClient({rect.x, rect.yMax()});
    const engine::Vector2 bottomRight = parts_->web->ToClient({rect.xMax(), rect.y});
    reply["x"] = centre.x;
    reply["y"] = centre.y;
    reply["left"] = topLeft.x;
    reply["top"] = topLeft.y;
    reply["width"] = bottomRight.x - topLeft.x;
    reply["height"] = bottomRight.y - topLeft.y;
    return reply.dump();
}

std::string WebGame::Stats() {
    const backend::WebApp::FrameStats stats = parts_->web->frameStats();
    const engine::Vector2 size = parts_->web->outputSize();
    // The inner pair of numbers becomes a two-element array, width first; the outer pairs become
    // an object that keeps this order.
    nlohmann::ordered_json reply{
        {"frames", stats.frames},
        {"busyMs", stats.busyMs},
        {"drawMs", stats.drawMs},
        {"drawCalls", stats.drawCalls},
        {"spriteTextures", stats.spriteTextures},
        {"textTextures", stats.textTextures},
        {"outputSize", {size.x, size.y}},
        {"audioRunning", parts_->web->audioRunning()},
    };
    return reply.dump();
}

}  // namespace app
