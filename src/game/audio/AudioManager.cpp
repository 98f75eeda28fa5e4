/*
 * Plays, stops, pauses and fades audio sources looked up by the name of their object. Awake must
 * come first: it gathers the sources of each group into a list, with a second list of the volumes
 * they had at that moment. Calls by name share one lookup, which logs an unknown name and leaves
 * every source as it was. The master volumes work on a whole list instead, scaling the gathered
 * volumes, while fades run over several frames as routines that change a source's volume directly.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

AudioManager::~AudioManager() {
    // A duplicate turned away in Awake is destroyed too, and must not clear the pointer to the
    // manager still in use.
    if (instance == this) {
        instance = nullptr;
    }
}

void AudioManager::Awake() {
    if (instance != nullptr && instance != this) {
        // Only the first manager of a scene plays.
        if (engine::Scene* s = scene()) {
            s->Destroy(gameObject());
        }
        return;
    }
    instance = this;
    Collect("SE", seSource, seVolumes);
    Collect("BGM", bgmSource, bgmVolumes);
}

void AudioManager::Collect(const char* group,
                           std::vector<engine::Ref<engine::AudioSource>>& sources,
                           std::vector<float>& volumes) {
    const engine::GameObject* holder = gameObject().Find(group);
    // A missing group is no error here; its list gains nothing, and a later lookup by name logs
    // the failure.
    if (holder == nullptr) {
        return;
    }
    for (const auto& child : holder->children()) {
        if (auto* source = child->GetComponent<engine::AudioSource>()) {
            // Both lists grow together, so index i means the same source in each; ApplyMaster
            // relies on it. Children without an audio source enter neither list.
            sources.emplace_back(source);
            volumes.push_back(source->volume());
        }
    }
}

engine::AudioSource* AudioManager::FindAudio(const std::string& audioName, bool isSE) const {
    for (const auto& ref : isSE ? seSource : bgmSource) {
        // A reference whose source is gone is skipped. Where two objects share a name, the first
        // one gathered wins.
        engine::AudioSource* source = ref.Get();
        if (source != nullptr && source->gameObject().name() == audioName) {
            return source;
        }
    }
    return nullptr;
}

engine::AudioSource* AudioManager::FindOrLog(const std::string& audioName, bool isSE) const {
    engine::AudioSource* source = FindAudio(audioName, isSE);
    if (source == nullptr) {
        engine::Debug::LogError("Audio clip not found: " + audioName);
    }
    return source;
}

void PlayEffect(const std::string& audioName) {
    if (AudioManager* audio = AudioManager::instance) {
        audio->PlaySE(audioName);
    }
}

void AudioManager::PlaySE(const std::string& audioName, bool loop, bool fadeIn,
                          float fadeDuration) {
    engine::AudioSource* source = FindOrLog(audioName, true);
    if (source == nullptr) {
        return;
    }
    source->loop = loop;
    if (fadeIn) {
        // FadeIn starts the playback itself, once it has silenced the source, so Play is not
        // called here.
        StartCoroutine(FadeIn(source, fadeDuration));
    } else {
        source->Play();
    }
}

// Music already playing under another name goes on; this starts one source and stops none.
void AudioManager::PlayBGM(const std::string& audioName, bool loop) {
    engine::AudioSource* source = FindOrLog(audioName, false);
    if (source == nullptr) {
        return;
    }
    source->loop = loop;
    source->Play();
}

void AudioManager::Stop(const std::string& audioName, bool isSE, bool fadeOut, float fadeDuration) {
    engine::AudioSource* source = FindOrLog(audioName, isSE);
    if (source == nullptr) {
        return;
    }
    if (fadeOut) {
        StartCoroutine(FadeOut(source, fadeDuration));
    } else {
        source->Stop();
    }
}

void AudioManager::StopSE(const std::string& audioName, bool fadeOut, float fadeDuration) {
    Stop(audioName, true, fadeOut, fadeDuration);
}

void AudioManager::StopBGM(const std::string& audioName, bool fadeOut, float fadeDuration) {
    Stop(audioName, false, fadeOut, fadeDuration);
}

void AudioManager::StopAllBGM() {
    for (const auto& ref : bgmSource) {
        if (engine::AudioSource* source = ref.Get()) {
            source->Stop();
        }
    }
}

void AudioManager::PauseAudio(const std::string& audioName) {
    if (engine::AudioSource* source = FindOrLog(audioName, false)) {
        source->Pause();
    }
}

// The value is not written to bgmVolumes, so the next SetBgmVolume replaces it with base times
// master.
void AudioManager::SetVolume(const std::string& audioName, float volume) {
    if (engine::AudioSource* source = FindOrLog(audioName, false)) {
        source->SetVolume(volume);
    }
}

void AudioManager::ApplyMaster(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                               const std::vector<float>& volumes, float master) {
    for (std::size_t i = 0; i < sources.size() && i < volumes.size(); ++i) {
        if (engine::AudioSource* source = sources[i].Get()) {
            // Scaling the base volume rather than the current one keeps repeated calls from adding
            // up: a base of 0.8 plays at 0.4 under a master of 0.5, and at 0.8 again under 1.
            source->SetVolume(volumes[i] * master);
        }
    }
}

void AudioManager::SetBgmVolume(float num) {
    bgmVolume = num;
    ApplyMaster(bgmSource, bgmVolumes, bgmVolume);
}

void AudioManager::SetSEVolume(float num) {
    seVolume = num;
    ApplyMaster(seSource, seVolumes, seVolume);
}

// The source may be destroyed while the routine waits for a frame, so the reference is tested
// again after each wait.
engine::Routine AudioManager::FadeIn(engine::Ref<engine::AudioSource> source, float fadeDuration) {
    if (!source) {
        co_return;
    }
    const float target = source->volume();
    source->SetVolume(0.0f);
    source->Play();
    // A fade of no length would divide by zero: it reaches its volume at once.
    while (source && fadeDuration > 0.0f && source->volume() < target) {
        // The step does not depend on the target: with a fadeDuration of 2 seconds and a target of
        // 0.5, the fade is over after about 1 second.
        source->SetVolume(source->volume() + scene()->deltaTime() / fadeDuration);
        co_await engine::WaitFrame{};
    }
    if (source) {
        // The last step can overshoot, so the exact volume is set at the end.
        source->SetVolume(target);
    }
}

engine::Routine AudioManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeDuration) {
    if (!source) {
        co_return;
    }
    const float start = source->volume();
    while (source && fadeDuration > 0.0f && source->volume() > 0.0f) {
        // Scaling by the starting volume makes the fade last fadeDuration however loud it began:
        // from 0.5 over 2 seconds, a frame of 0.1 seconds takes off 0.025, reaching silence in
        // about 20 frames.
        source->SetVolume(source->volume() - start * scene()->deltaTime() / fadeDuration);
        co_await engine::WaitFrame{};
    }
    if (source) {
        source->Stop();
        // The source keeps its volume for its next play.
        source->SetVolume(start);
    }
}

}  // namespace game
