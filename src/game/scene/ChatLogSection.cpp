// The chat log: a button at the top right, and the panel it opens with the chats so far.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/hud/ChatLogPanel.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr engine::Vector2 kOpenSize{220.0f, 96.0f};
constexpr engine::Vector2 kPanelSize{960.0f, 1240.0f};
constexpr float kTitleHeight = 110.0f;
// Sets the template's text size and, times 1.35, the row height of 56.7 units. A full-width
// character is about as wide as the font size, so 19 of them take some 798 of the panel's 960
// units; change the count along with this.
constexpr float kFontSize = 42.0f;
/// Room for this many characters of the font a line, with the panel's insets.
constexpr int kCharactersPerLine = 19;

/// Rows of text, top-anchored, that the panel fills as chats are played.
void AddList(engine::GameObject& panel, ChatLogPanel& log) {
    Place viewportPlace = Stretch(36.0f);
    // Taking 110 off the height and moving the centre down by 55 lowers only the top edge, which
    // leaves the title's band free above the list.
    viewportPlace.size.y -= kTitleHeight;
    viewportPlace.position.y = -kTitleHeight * 0.5f;
    engine::GameObject& viewport = UiChild(panel, "Viewport", viewportPlace);
    AddImage(viewport, engine::Color{0.0f, 0.0f, 0.0f, 0.01f});
    viewport.AddComponent<engine::RectMask>();
    // Anchored across the viewport's top edge with the pivot there too, so the content is as wide
    // as the viewport and grows downwards from a height of zero.
    Place top;
    top.anchorMin = {0.0f, 1.0f};
    top.anchorMax = {1.0f, 1.0f};
    top.size = {0.0f, 0.0f};
    top.pivot = {0.5f, 1.0f};
    engine::GameObject& content = UiChild(viewport, "Content", top);

    auto& scroll = panel.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.content = content.GetComponent<engine::RectTransform>();
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();

    // The template sits under the panel, not in the content, so the list holds no row of its own
    // at the start.
    engine::Text& line = Label(panel, "LineTemplate", "", Band(1.0f, 0.0f, 60.0f, 1.0f), kFontSize,
                               engine::TextAnchor::UpperLeft);
    line.SetWrap(true);
    line.gameObject().SetActive(false);

    log.scroll = &scroll;
    log.content = content.GetComponent<engine::RectTransform>();
    log.lineTemplate = &line.gameObject();
    log.lineHeight = kFontSize * 1.35f;
    log.charactersPerLine = kCharactersPerLine;
}

}  // namespace

// The log component and the open button sit on the holder, outside the panel, so they stay active
// while the panel is hidden. BuildCanvas looks the button up as "ChatLog/Open" for the screen fit,
// so both names must stay in step with it.
void AddChatLog(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& holder = UiChild(canvas, "ChatLog", Stretch());
    auto& log = holder.AddComponent<ChatLogPanel>();
    log.openButton = &ButtonChild(holder, "Open", "对话记录",
                                  At({1.0f, 1.0f}, {-24.0f, -36.0f}, kOpenSize, {1.0f, 1.0f}),
                                  look::kButtonMuted, 40.0f);

    engine::GameObject& panel =
        UiChild(holder, "Panel", At({0.5f, 0.5f}, {0.0f, -40.0f}, kPanelSize));
    AddImage(panel, look::kTray, RoundedFill(kPanelSize));
    Label(panel, "Title", "对话记录", Band(1.0f, 0.0f, kTitleHeight, 1.0f, 36.0f), 46.0f,
          engine::TextAnchor::MiddleLeft, look::kTextDim);
    // Pinned by its top right corner, it reaches from 20 to 110 units below the panel's top and so
    // ends where the title band does.
    log.closeButton = &ButtonChild(panel, "Close", "×",
                                   At({1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}, {1.0f, 1.0f}),
                                   look::kButtonMuted, 64.0f);
    AddList(panel, log);
    panel.SetActive(false);
    log.panel = &panel;
    parts.chatLog = &log;
}

}  // namespace game::scene
