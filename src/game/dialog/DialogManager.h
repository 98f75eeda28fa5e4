#pragma once
// Plays one chat at a time: each line in a new speech bubble tied to the speaking card,
// each click on the click panel showing the next line and pushing the older bubbles up,
// and the click after the last line closing the chat.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/record/Chat.h"

namespace engine {
class Button;
class Component;
class RectTransform;
}  // namespace engine

namespace game {

class Dialog;
class Localizer;

class DialogManager : public engine::Clonable<DialogManager> {
public:
    static DialogManager* instance;

    DialogManager() = default;
    DialogManager(const DialogManager&) = default;
    ~DialogManager() override;

    /// Starts `chat`, spoken by the card whose view is `cardDisplay` (any component: the
    /// bubbles need only where its object stands). A chat with no lines is logged and not
    /// started, so that nothing waits for ever on it.
    void StartChat(const Chat& chat, engine::Component* cardDisplay);
    /// The same for the chat of that id; an id no chat carries is logged and skipped.
    void StartChat(const std::string& chatID, engine::Component* cardDisplay);
    /// The first chat whose id is exactly `id`, or nullptr.
    const Chat* GetChat(const std::string& id) const;
    /// Shows the next line of the chat in progress, or ends it after its last line.
    void NextDialog();
    /// Shows one line in a new bubble, pushing the older ones up.
    void CreateDialog(const std::string& content);
    /// Hides the click panel and removes every bubble.
    void CloseDialogPanel();
    bool GetChatStatus() const { return isChating; }

    /// Where bubbles are placed: a direct child of the interface canvas.
    engine::Ref<engine::GameObject> dialogArea;
    /// The template of a bubble, with a Dialog component on its root.
    engine::Ref<engine::GameObject> dialogPrefab;
    /// What older bubbles must not rise over (the status bars); may be unset.
    engine::Ref<engine::RectTransform> ceiling;
    /// Shown for the length of a chat; each click advances it.
    engine::Ref<engine::Button> clickPanel;
    std::vector<Chat> chats;
    /// Puts each line in the player's language; unset shows the lines as written.
    engine::Ref<Localizer> localizer;
    bool isChating = false;

    /// The chat in progress (or the last one played), nullptr before the first.
    const Chat* nowChatRecord() const { return nowChat.get(); }
    /// The bubbles on screen, oldest first.
    const std::vector<engine::Ref<Dialog>>& shownDialogs() const { return dialogs; }

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Vector2 SpeakerPosition();

    std::vector<engine::Ref<Dialog>> dialogs;
    int chatIndex = 0;
    std::shared_ptr<const Chat> nowChat;
    engine::Ref<engine::Component> nowCardDisplay;
    /// Where the speaker stood for the last bubble, for a speaker gone since.
    engine::Vector2 lastSpeakerPos_;
};

}  // namespace game
