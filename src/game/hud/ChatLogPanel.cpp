/*
 * Stores each chat and builds one row per line of it, stacking the rows downwards by a running
 * height, filled_, which also becomes the height of the scrolled content. Row heights are
 * estimated from character counts, not measured. Rows are added whether or not the panel is open,
 * as the buttons only switch the panel on and off.
 */
#include "game/hud/ChatLogPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dialog/Utf8.h"

namespace game {

namespace {

/// Space between one chat and the next.
constexpr float kChatGap = 36.0f;

}  // namespace

void ChatLogPanel::Awake() {
    if (engine::Button* button = openButton.Get()) {
        button->onClick.Subscribe(this, &ChatLogPanel::Open);
    }
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.Subscribe(this, &ChatLogPanel::Close);
    }
}

// Takes back the subscriptions made in Awake, so that a button that outlives this panel does not
// call into a destroyed object.
void ChatLogPanel::OnDestroy() {
    if (engine::Button* button = openButton.Get()) {
        button->onClick.Unsubscribe(this, &ChatLogPanel::Open);
    }
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.Unsubscribe(this, &ChatLogPanel::Close);
    }
}

void ChatLogPanel::RemapReferences(const engine::CloneMap& map) {
    map.Remap(openButton);
    map.Remap(panel);
    map.Remap(closeButton);
    map.Remap(scroll);
    map.Remap(content);
    map.Remap(lineTemplate);
}

void ChatLogPanel::Add(const Chat& chat) {
    chats_.push_back(chat);
    // Only the first row of a chat carries the gap, and the very first chat has none.
    float gap = chats_.size() > 1 ? kChatGap : 0.0f;
    for (const std::string& line : chat.contents) {
        AddLine(line, gap);
        gap = 0.0f;
    }
}

void ChatLogPanel::AddLine(const std::string& text, float gapAbove) {
    engine::Scene* s = scene();
    engine::RectTransform* list = content.Get();
    const engine::GameObject* model = lineTemplate.Get();
    // With a reference missing, the row is dropped and filled_ stays as it was, though Add has
    // already stored the chat.
    if (s == nullptr || list == nullptr || model == nullptr) {
        return;
    }
    const int characters = static_cast<int>(SplitCharacters(text).size());
    // Keeps the division below from dividing by zero or a negative setting.
    const int perLine = charactersPerLine > 0 ? charactersPerLine : 1;
    // Rounds up to whole lines: at 20 characters per line, 20 characters take 1 line, 21 take 2
    // and 41 take 3. An empty text gets height 0.
    const float height = lineHeight * static_cast<float>((characters + perLine - 1) / perLine);
    engine::GameObject& made = s->Instantiate(*model, &list->gameObject());
    made.SetActive(true);
    if (auto* label = made.GetComponent<engine::Text>()) {
        label->SetText(text);
    }
    filled_ += gapAbove;
    if (auto* rect = made.GetComponent<engine::RectTransform>()) {
        // Top-anchored rows, each below the last.
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // Rows go down from the top edge, hence the minus: after rows of 60 and 120, the first row
        // of the next chat sits at -(180 + 36) = -216.
        rect->SetAnchoredPosition({0.0f, -filled_});
        rect->SetSizeDelta({0.0f, height});
    }
    filled_ += height;
    list->SetSizeDelta({list->sizeDelta().x, filled_});
}

void ChatLogPanel::Open() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
    // The latest chats are the ones asked about: open at the bottom of the list.
    if (engine::ScrollRect* list = scroll.Get()) {
        list->SetVerticalNormalizedPosition(0.0f);
    }
}

void ChatLogPanel::Close() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

// Asks about the whole hierarchy, so a panel under an inactive parent counts as closed even after
// Open.
bool ChatLogPanel::isOpen() const {
    const engine::GameObject* shown = panel.Get();
    return shown != nullptr && shown->activeInHierarchy();
}

}  // namespace game
