/*
 * Keeps the player's volumes and language and pushes them out to the audio manager, the localizer
 * and the panel's own labels. Button taps arrive through subscriptions made at Start and removed
 * at OnDestroy. A tap on a volume or language button changes the settings first, then goes through
 * Changed, which applies them and passes them on for storing. Opening and closing only switch the
 * panel object and leave the settings alone.
 */
#include "game/ui/SettingsPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/settings/Localizer.h"

namespace game {
namespace {

constexpr engine::Color kChosen{0.80f, 0.45f, 0.14f, 0.95f};
constexpr engine::Color kNotChosen{0.30f, 0.32f, 0.38f, 0.95f};

// The tint goes to the Image on the button's own object; a button that is unset or has no Image is
// left alone.
void Mark(const engine::Ref<engine::Button>& button, bool chosen) {
    if (const engine::Button* b = button.Get()) {
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(chosen ? kChosen : kNotChosen);
        }
    }
}

void Show(const engine::Ref<engine::Text>& label, float volume) {
    if (engine::Text* text = label.Get()) {
        text->SetText(VolumeText(volume));
    }
}

}  // namespace

std::string VolumeText(float volume) {
    // Rounds instead of truncating, so a volume that float arithmetic left just under 0.7 still
    // reads 70%.
    return std::to_string(std::lround(volume * 100.0f)) + "%";
}

void SettingsPanel::Start() {
    Wire(true);
    // Calls Apply and not Changed, so the starting settings take effect without being stored
    // again.
    Apply();
}

void SettingsPanel::OnDestroy() {
    Wire(false);
}

void SettingsPanel::Wire(bool on) {
    using Action = void (SettingsPanel::*)();
    // One table serves both directions, so each subscription has its matching removal. The entries
    // point at the Ref members, and a button that is unset or already gone is skipped below.
    const std::pair<engine::Ref<engine::Button>*, Action> actions[] = {
        {&openButton, &SettingsPanel::Open},       {&closeButton, &SettingsPanel::Close},
        {&backdrop, &SettingsPanel::Close},        {&musicDown, &SettingsPanel::MusicDown},
        {&musicUp, &SettingsPanel::MusicUp},       {&effectsDown, &SettingsPanel::EffectsDown},
        {&effectsUp, &SettingsPanel::EffectsUp},   {&chinese, &SettingsPanel::ChooseChinese},
        {&english, &SettingsPanel::ChooseEnglish},
    };
    for (const auto& [button, action] : actions) {
        if (engine::Button* b = button->Get()) {
            if (on) {
                b->onClick.Subscribe(this, action);
            } else {
                b->onClick.Unsubscribe(this, action);
            }
        }
    }
}

void SettingsPanel::Open() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
        // In front of whatever was opened since it was built.
        shown->SetAsLastSibling();
    }
}

void SettingsPanel::Close() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

bool SettingsPanel::isOpen() const {
    const engine::GameObject* shown = panel.Get();
    // Asks for the state in the hierarchy, so a panel under an inactive parent counts as closed.
    return shown != nullptr && shown->activeInHierarchy();
}

void SettingsPanel::StepMusic(int steps) {
    // The new volume must be in the settings before Changed runs, since Changed reads everything
    // from there.
    settings_.musicVolume = StepVolume(settings_.musicVolume, steps);
    Changed();
}

void SettingsPanel::StepEffects(int steps) {
    settings_.effectsVolume = StepVolume(settings_.effectsVolume, steps);
    Changed();
}

void SettingsPanel::ChooseLanguage(Language language) {
    settings_.language = language;
    Changed();
}

void SettingsPanel::Changed() {
    Apply();
    // An empty std::function throws when called, hence the check.
    if (keep) {
        keep(settings_);
    }
}

// Writes all settings on every call, whichever one changed. A missing manager, localizer, label or
// button is passed over and the others are still updated.
void SettingsPanel::Apply() {
    if (AudioManager* manager = audio.Get()) {
        manager->SetBgmVolume(settings_.musicVolume);
        manager->SetSEVolume(settings_.effectsVolume);
    }
    if (Localizer* language = localizer.Get()) {
        language->SetLanguage(settings_.language);
    }
    Show(musicValue, settings_.musicVolume);
    Show(effectsValue, settings_.effectsVolume);
    Mark(chinese, settings_.language == Language::Chinese);
    Mark(english, settings_.language == Language::English);
}

// Covers the panel object, the buttons and the value labels; a new reference of that kind needs a
// line here. The audio manager and the localizer are not remapped.
void SettingsPanel::RemapReferences(const engine::CloneMap& map) {
    map.Remap(panel);
    map.Remap(openButton);
    map.Remap(closeButton);
    map.Remap(backdrop);
    map.Remap(musicDown);
    map.Remap(musicUp);
    map.Remap(musicValue);
    map.Remap(effectsDown);
    map.Remap(effectsUp);
    map.Remap(effectsValue);
    map.Remap(chinese);
    map.Remap(english);
}

}  // namespace game
