/*
 * Turns a run's figures into one block of text, puts it on the end view, and passes each button
 * click to onAgain as an Again value. Show keeps the figures even when no view is set, and nothing
 * here clears them, so isShown stays true from the first Show on. The subscriptions made in Awake
 * are taken back in OnDestroy.
 */
#include "game/hud/EndScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/EndScreenTexts.h"

namespace game {

namespace {

/// Game time as minutes and seconds, "12:05".
std::string Clock(double seconds) {
    // Fractions are cut off, and a negative time counts as 0. For 725.9 seconds, whole is 725,
    // which gives 12 minutes and 5 seconds, "12:05". Minutes do not roll over into hours: 3600
    // gives "60:00".
    const long whole = seconds > 0.0 ? static_cast<long>(std::floor(seconds)) : 0L;
    const long s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string MadeList(const std::vector<std::string>& names) {
    if (names.empty()) {
        return end_text::kMadeNone;
    }
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : end_text::kMadeJoin) + name;
    }
    return text;
}

}  // namespace

std::string EndScreenText(const RunFigures& figures, const std::vector<std::string>& madeNames) {
    using namespace end_text;
    // The chain has to start with a std::string, because two plain character pointers cannot be
    // joined with +.
    return std::string(kRounds) + std::to_string(figures.rounds) + "\n" + kTime +
           Clock(figures.seconds) + "\n" + kDigs + std::to_string(figures.digs) + kTimes + "\n" +
           kDeepest + std::to_string(figures.deepest) + kRow + "\n" + kDeaths +
           std::to_string(figures.deaths) + kTimes + "\n" + kMade + MadeList(madeNames) + "\n" +
           kSeed + std::to_string(figures.seed);
}

void EndScreen::Awake() {
    if (engine::Button* button = newBoardButton.Get()) {
        button->onClick.Subscribe(this, &EndScreen::AskNewBoard);
    }
    if (engine::Button* button = sameSeedButton.Get()) {
        button->onClick.Subscribe(this, &EndScreen::AskSameSeed);
    }
}

void EndScreen::OnDestroy() {
    if (engine::Button* button = newBoardButton.Get()) {
        button->onClick.Unsubscribe(this, &EndScreen::AskNewBoard);
    }
    if (engine::Button* button = sameSeedButton.Get()) {
        button->onClick.Unsubscribe(this, &EndScreen::AskSameSeed);
    }
}

void EndScreen::RemapReferences(const engine::CloneMap& map) {
    map.Remap(view);
    map.Remap(figuresText);
    map.Remap(newBoardButton);
    map.Remap(sameSeedButton);
}

void EndScreen::Show(const RunFigures& figures, const std::vector<std::string>& madeNames) {
    shown_ = figures;
    if (figuresText) {
        figuresText->SetText(EndScreenText(figures, madeNames));
    }
    if (engine::GameObject* screen = view.Get()) {
        screen->SetActive(true);
        screen->SetAsLastSibling();
    }
}

void EndScreen::Ask(Again again) {
    // Calling an empty std::function throws, so a click with no listener set is ignored.
    if (onAgain) {
        onAgain(again);
    }
}

}  // namespace game
