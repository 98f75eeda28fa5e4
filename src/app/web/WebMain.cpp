// drilltrain in the browser: builds the game from the page's address and hands it to the
// browser's frame callback. The hooks below are what window.drilltrain calls.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/web/WebGame.h"
#include "backend/web/Browser.h"

extern "C" {
void dt_show_message(const char* text, int isError);
void dt_game_ready();
void dt_save_when_hidden();
}

namespace {

// The page's one game: the browser calls into it between frames.
std::unique_ptr<app::WebGame> page;
// What the last hook answered; JavaScript copies it out at once.
std::string reply;

const char* Answer(std::string text) {
    reply = std::move(text);
    return reply.c_str();
}

const char* NoGame() {
    return Answer(R"({"ok":false,"error":"the game did not start"})");
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* drilltrain_dump() {
    return page ? Answer(page->Dump()) : NoGame();
}

EMSCRIPTEN_KEEPALIVE const char* drilltrain_run(const char* script) {
    return page ? Answer(page->Run(script)) : NoGame();
}

EMSCRIPTEN_KEEPALIVE const char* drilltrain_locate(const char* target) {
    return page ? Answer(page->Locate(target)) : NoGame();
}

EMSCRIPTEN_KEEPALIVE void drilltrain_save_now() {
    if (page) {
        page->SaveNow();
    }
}

EMSCRIPTEN_KEEPALIVE const char* drilltrain_stats() {
    return page ? Answer(page->Stats()) : NoGame();
}

}  // extern "C"

int main() {
    app::WebGame::Message message;
    page = app::WebGame::Create(backend::PageQuery(), message);
    if (!page) {
        dt_show_message(message.text.c_str(), message.isError ? 1 : 0);
        return 0;
    }
    page->Start();
    dt_save_when_hidden();
    dt_game_ready();
    return 0;
}
