#pragma once
// The settings panel: the music and effects volumes and the language, opened by its
// button on the title and in play, closed by its close button or a tap beside it. Every
// change takes effect at once and is handed to `keep`, which stores it.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/settings/PlayerSettings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class Localizer;

class SettingsPanel : public engine::Clonable<SettingsPanel> {
public:
    void Open();
    void Close();
    bool isOpen() const;

    void StepMusic(int steps);
    void StepEffects(int steps);
    void ChooseLanguage(Language language);
    /// Puts the settings into the audio manager, the localizer and the panel's own labels.
    void Apply();

    const PlayerSettings& settings() const { return settings_; }
    /// The settings the game starts with (before Start applies them).
    void SetSettings(const PlayerSettings& settings) { settings_ = settings; }

    /// The object shown while the panel is open.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    /// The dimmed screen around the tray: a tap on it closes the panel.
    engine::Ref<engine::Button> backdrop;
    engine::Ref<engine::Button> musicDown;
    engine::Ref<engine::Button> musicUp;
    engine::Ref<engine::Text> musicValue;
    engine::Ref<engine::Button> effectsDown;
    engine::Ref<engine::Button> effectsUp;
    engine::Ref<engine::Text> effectsValue;
    engine::Ref<engine::Button> chinese;
    engine::Ref<engine::Button> english;

    engine::Ref<AudioManager> audio;
    engine::Ref<Localizer> localizer;
    /// Stores the settings after each change; unset keeps nothing.
    std::function<void(const PlayerSettings&)> keep;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void MusicDown() { StepMusic(-1); }
    void MusicUp() { StepMusic(1); }
    void EffectsDown() { StepEffects(-1); }
    void EffectsUp() { StepEffects(1); }
    void ChooseChinese() { ChooseLanguage(Language::Chinese); }
    void ChooseEnglish() { ChooseLanguage(Language::English); }
    /// Applies and keeps a change.
    void Changed();
    /// Subscribes (or with `on` false unsubscribes) every button's action.
    void Wire(bool on);

    PlayerSettings settings_;
};

/// "70%": a volume as the panel shows it.
std::string VolumeText(float volume);

}  // namespace game
