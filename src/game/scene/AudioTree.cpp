// The audio manager's object: a "BGM" and an "SE" group, each holding one audio source per
// sound, on an object named after the sound.

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/scene/SceneParts.h"

namespace game::scene {

namespace {

void AddGroup(engine::GameObject& root, const char* name, const std::vector<SoundEntry>& sounds) {
    engine::GameObject& group = root.AddChild(name);
    for (const SoundEntry& sound : sounds) {
        auto& source = group.AddChild(sound.name).AddComponent<engine::AudioSource>();
        source.clip = sound.clip;
        source.SetVolume(sound.volume);
    }
}

}  // namespace

AudioParts BuildAudio(const AudioContent& audio) {
    AudioParts parts;
    parts.root = engine::GameObject::CreateDetached("AudioManager");
    AddGroup(*parts.root, "BGM", audio.music);
    AddGroup(*parts.root, "SE", audio.effects);
    parts.manager = &parts.root->AddComponent<AudioManager>();
    return parts;
}

}  // namespace game::scene
