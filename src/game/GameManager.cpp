// The title screen's start button and the loading screen's progress.

#include "game/GameManager.h"

#include <cmath>
#include <string>

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundNames.h"
#include "game/card/CardManager.h"

namespace game {

void GameManager::Start() {
    if (engine::Button* button = startButton.Get()) {
        button->onClick.Subscribe(this, &GameManager::StartButtonDown);
    }
    if (engine::Button* button = continueButton.Get()) {
        button->onClick.Subscribe(this, &GameManager::ContinueButtonDown);
    }
    LoadViewEffect = LoadView ? LoadView->GetComponent<engine::EffectPlayer>() : nullptr;
    loadFillEffect =
        loadFill ? loadFill->gameObject().GetComponent<engine::EffectPlayer>() : nullptr;
    // The tune plays from the first screen on; the story's start goes on with it.
    if (AudioManager* audio = AudioManager::instance) {
        audio->PlayBGM(sound::kCoreBgm, true);
    }
}

void GameManager::OnDestroy() {
    if (engine::Button* button = startButton.Get()) {
        button->onClick.Unsubscribe(this, &GameManager::StartButtonDown);
    }
    if (engine::Button* button = continueButton.Get()) {
        button->onClick.Unsubscribe(this, &GameManager::ContinueButtonDown);
    }
}

void GameManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(TitleView);
    map.Remap(startButton);
    map.Remap(continueButton);
    map.Remap(continueNote);
    map.Remap(LoadView);
    map.Remap(LoadViewEffect);
    map.Remap(loadFill);
    map.Remap(loadFillEffect);
    map.Remap(loadText);
}

void GameManager::StartButtonDown() {
    // A new game: the saved one is no longer offered (it is replaced at the first round).
    OfferContinue(nullptr);
    if (TitleView) {
        TitleView->SetActive(false);
    }
    if (LoadView) {
        LoadView->SetActive(true);
    }
    if (CardManager* board = CardManager::instance) {
        // The routine belongs to this component; its first step runs inside this call.
        StartCoroutine(board->CreateMap([this](int loadNum) { UpdateLoad(loadNum); }));
    }
}

void GameManager::ContinueButtonDown() {
    if (!continueGame_) {
        return;
    }
    if (TitleView) {
        TitleView->SetActive(false);
    }
    // Once: the title is gone, and a second press must not lay the board twice.
    const std::function<void()> resume = std::move(continueGame_);
    OfferContinue(nullptr);
    resume();
}

void GameManager::OfferContinue(std::function<void()> resume) {
    continueGame_ = std::move(resume);
    if (continueButton) {
        continueButton->gameObject().SetActive(static_cast<bool>(continueGame_));
    }
}

void GameManager::ShowContinueNote(const std::string& line) {
    if (engine::Text* note = continueNote.Get()) {
        note->SetText(line);
        note->gameObject().SetActive(!line.empty());
    }
}

void GameManager::UpdateLoad(int loadNum) {
    reports_.push_back(loadNum);
    const CardManager* board = CardManager::instance;
    if (board == nullptr) {
        return;
    }
    const float rows = board->mapSize.y;
    // 32-bit floats throughout, so that the text shows the same number everywhere.
    const float fraction = static_cast<float>(loadNum) / rows;
    if (engine::EffectPlayer* bar = loadFillEffect.Get()) {
        if (auto* fill = bar->GetFeedback<engine::ImageFillFeedback>()) {
            fill->start = fill->end;
            fill->end = fraction;
        }
        bar->PlayFeedbacks();
    }
    if (engine::Text* text = loadText.Get()) {
        const float percent = std::floor(fraction * 100.0f);
        text->SetText(std::to_string(static_cast<int>(percent)) + "/100");
    }
    if (rows == static_cast<float>(loadNum + 1)) {
        if (engine::EffectPlayer* closing = LoadViewEffect.Get()) {
            closing->PlayFeedbacks();
        }
    }
}

}  // namespace game
