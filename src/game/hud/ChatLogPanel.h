#pragma once
// The chats already played, kept in the order they came: a button opens them in a
// scrollable panel, its × closes it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/record/Chat.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ChatLogPanel : public engine::Clonable<ChatLogPanel> {
public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> content;
    /// One line of the log, cloned under `content` for each line played (kept inactive).
    engine::Ref<engine::GameObject> lineTemplate;
    /// Height of one line of text in the log, and how many characters fit on it.
    float lineHeight = 60.0f;
    int charactersPerLine = 20;

    /// A chat has been played (shown or written to the log).
    void Add(const Chat& chat);
    const std::vector<Chat>& chats() const { return chats_; }

    void Open();
    void Close();
    bool isOpen() const;

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnDestroy() override;
    void AddLine(const std::string& text, float gapAbove);

    std::vector<Chat> chats_;
    float filled_ = 0.0f;
};

}  // namespace game
