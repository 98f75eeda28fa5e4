#pragma once
// A started game on an empty board with its five crafting stations: the first station's
// panel, the materials carried in the train's backpacks, and taps on the panel's buttons
// through the event system.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../train/TrainFixture.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/StoryManager.h"
#include "game/card/CraftingCardDisplay.h"
#include "game/carriage/CraftingDisplay.h"

namespace game::craftingtest {

using traintest::Vector2;

class CraftingScene : public traintest::TrainScene {
protected:
    explicit CraftingScene(GameScene::Switches switches = {}) : TrainScene(switches) {
        // The game was started without the front screens' buttons: they would take every tap.
        PassFrontScreens();
        // Chats would cover the panel and take the taps; the story's names go to the log.
        refs().storyManager->skipStory = true;
    }

    CraftingDisplay& panel() const { return *carriages().craftingDisplays.front(); }
    StoryManager& story() const { return *StoryManager::instance; }

    /// The station's card on the board, whose click opens and closes the panel.
    CraftingCardDisplay& station() {
        // Carriage views stand at the top of the scene.
        for (const auto& root : scene.roots()) {
            auto* view = root->GetComponent<CraftingCardDisplay>();
            if (view != nullptr && view->craftingDisplay.Get() == &panel()) {
                return *view;
            }
        }
        throw std::logic_error("the first panel has no station on the board");
    }

    /// The station's own record of what it makes, by identifier.
    CardPtr Craftable(const std::string& id) const {
        for (const CardPtr& card : panel().craftingCard->craftableCards) {
            if (card->id == id) {
                return card;
            }
        }
        ADD_FAILURE() << id << " is not made at the station";
        return nullptr;
    }

    /// Opens the panel the way the station's click does and shows `id`.
    void Choose(const std::string& id) {
        panel().SetCarriageActive(true);
        panel().ShowNeed(Craftable(id));
    }

    /// The "NeedNum" texts of the shown needs, in order.
    std::vector<std::string> NeedTexts() const {
        std::vector<std::string> texts;
        const engine::GameObject& content = panel().needView->content->gameObject();
        for (std::size_t i = 1; i < content.childCount(); ++i) {
            const auto* label = content.child(i)->Find("NeedNum")->GetComponent<engine::Text>();
            texts.push_back(label->text());
        }
        return texts;
    }

    /// The active entries of the craftable list besides its template.
    std::size_t ListedEntries() const {
        const engine::GameObject& content = panel().craftingView->content->gameObject();
        std::size_t listed = 0;
        for (std::size_t i = 1; i < content.childCount(); ++i) {
            listed += content.child(i)->activeSelf() ? 1 : 0;
        }
        return listed;
    }

    bool ConfirmEnabled() const { return panel().confirmButton->interactable(); }

    /// A press and release at the centre of an interface object, through the event system
    /// as a finger does: the object is reached only if nothing in front of it takes the
    /// ray.
    void TapUI(const engine::GameObject& target) {
        const auto* rect = target.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.Path();
        const Vector2 at = rect->ScreenRect().center();
        auto& events = scene.Service<engine::EventSystem>();
        events.QueuePointerMove(at);
        events.QueuePointerDown(at);
        Step();
        events.QueuePointerUp(at);
        Step();
    }

    /// The log's lines that name one of the making stories, oldest first.
    static std::vector<std::string> StoriesPlayed() {
        std::vector<std::string> stories;
        for (const engine::LogLine& line : engine::Debug::Lines()) {
            if (line.text == "MakeDrill" || line.text == "MarkCarriage") {
                stories.push_back(line.text);
            }
        }
        return stories;
    }

    /// How many log lines begin with `prefix`.
    static int LogLinesStartingWith(const std::string& prefix) {
        int lines = 0;
        for (const engine::LogLine& line : engine::Debug::Lines()) {
            lines += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return lines;
    }

    /// What each slot of a panel holds as "id×stack", "" for a free slot.
    static std::vector<std::string> Stacks(const BackpackDisplay& backpack) {
        std::vector<std::string> held;
        for (const auto& slot : backpack.uiCardSlots) {
            const UICardDisplay* card = slot ? slot->cardDisplay.Get() : nullptr;
            held.push_back(card != nullptr
                               ? card->card->id + "x" + std::to_string(card->card->stackCount)
                               : "");
        }
        return held;
    }

    /// The identifiers recorded in a backpack's record, in order.
    static std::vector<std::string> Recorded(const BackpackDisplay& backpack) {
        std::vector<std::string> ids;
        for (const CardPtr& card : backpack.backpackCard->cards) {
            ids.push_back(card->id);
        }
        return ids;
    }
};

}  // namespace game::craftingtest
