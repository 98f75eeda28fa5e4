/*
 * Adds the language, the volumes and the settings panel's state to a dump. The values come from
 * the live components, and the controls are given as object paths. A missing control gives null,
 * while a missing localizer or panel leaves its keys out of the dump altogether.
 */
#include "app/SettingsDump.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/GameScene.h"
#include "game/settings/Localizer.h"
#include "game/ui/SettingsPanel.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Null stands for a reference that leads to no component, so the key stays in the dump.
template <class T>
Json PathOf(const engine::Ref<T>& ref) {
    const T* component = ref.Get();
    return component != nullptr ? Json(component->gameObject().Path()) : Json(nullptr);
}

/// In hundredths, as the settings file keeps it.
double Volume(float volume) {
    // Rounding to whole hundredths removes float noise: 0.7f widened directly would read
    // 0.699999988, but here it becomes 70 and then 0.7.
    return static_cast<double>(std::lround(volume * 100.0f)) / 100.0;
}

Json VolumeRow(const engine::Ref<engine::Button>& down, const engine::Ref<engine::Button>& up,
               const engine::Ref<engine::Text>& value) {
    // The text is what the label shows at that moment, which lets a reader compare it with the
    // number under "volumes".
    return Json{{"down", PathOf(down)},
                {"up", PathOf(up)},
                {"text", value ? Json(value->text()) : Json(nullptr)}};
}

/// The panel's own title, as the player reads it.
Json Title(const game::SettingsPanel& panel) {
    // Looked up by its path below the panel object, so renaming or moving that object in the scene
    // turns the title into null.
    const engine::GameObject* title = panel.panel ? panel.panel->Find("Tray/Title") : nullptr;
    const auto* text = title != nullptr ? title->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? Json(text->text()) : Json(nullptr);
}

Json Panel(const game::SettingsPanel& panel) {
    return Json{{"shown", panel.isOpen()},
                {"title", Title(panel)},
                {"button", PathOf(panel.openButton)},
                {"panel", panel.panel ? Json(panel.panel->Path()) : Json(nullptr)},
                {"close", PathOf(panel.closeButton)},
                {"backdrop", PathOf(panel.backdrop)},
                {"music", VolumeRow(panel.musicDown, panel.musicUp, panel.musicValue)},
                {"effects", VolumeRow(panel.effectsDown, panel.effectsUp, panel.effectsValue)},
                {"languages", Json{{"zh", PathOf(panel.chinese)}, {"en", PathOf(panel.english)}}}};
}

}  // namespace

// Writes into the caller's dump, replacing any values already under these keys.
void AddSettingsState(Json& dump, const game::GameSceneRefs& refs) {
    if (const game::Localizer* localizer = refs.localizer.Get()) {
        dump["language"] = game::LanguageCode(localizer->language());
    }
    if (const game::SettingsPanel* panel = refs.settingsPanel.Get()) {
        dump["volumes"] = Json{{"music", Volume(panel->settings().musicVolume)},
                               {"effects", Volume(panel->settings().effectsVolume)}};
        dump["settings"] = Panel(*panel);
    }
}

}  // namespace app
