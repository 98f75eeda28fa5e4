#pragma once
// Plays music and sound effects by name. Every sound is an audio source on a child of the
// group object "BGM" (music) or "SE" (sound effects) under the manager's object, named
// after the sound. Fades run as routines on the manager and are not tracked: two fades of
// one source both change its volume until one of them ends.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public engine::Clonable<AudioManager> {
public:
    static AudioManager* instance;

    AudioManager() = default;
    AudioManager(const AudioManager&) = default;
    ~AudioManager() override;

    void PlaySE(const std::string& audioName, bool loop = false, bool fadeIn = false,
                float fadeDuration = 0.0f);
    void PlayBGM(const std::string& audioName, bool loop);
    void StopSE(const std::string& audioName, bool fadeOut = false, float fadeDuration = 0.0f);
    void StopBGM(const std::string& audioName, bool fadeOut = false, float fadeDuration = 0.0f);
    void StopAllBGM();
    /// Pauses a background-music source.
    void PauseAudio(const std::string& audioName);
    /// A background-music source's volume, bypassing the master and base volumes.
    void SetVolume(const std::string& audioName, float volume);
    /// Sets the music's master volume: every source plays at its base volume times it.
    void SetBgmVolume(float num);
    void SetSEVolume(float num);
    /// The first source of the group whose object is named `audioName`, or nullptr.
    engine::AudioSource* FindAudio(const std::string& audioName, bool isSE) const;

    float GetBgmVolume() const { return bgmVolume; }
    float GetSEVolume() const { return seVolume; }

    std::vector<engine::Ref<engine::AudioSource>> bgmSource;
    std::vector<engine::Ref<engine::AudioSource>> seSource;

protected:
    void Awake() override;

private:
    /// Plays from silence up to the volume the source had, one unit per fadeDuration.
    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float fadeDuration);
    /// Down to silence in fadeDuration, then stops and gives the volume back.
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float fadeDuration);
    void Stop(const std::string& audioName, bool isSE, bool fadeOut, float fadeDuration);
    /// FindAudio that logs a name that matches nothing.
    engine::AudioSource* FindOrLog(const std::string& audioName, bool isSE) const;
    void Collect(const char* group, std::vector<engine::Ref<engine::AudioSource>>& sources,
                 std::vector<float>& volumes);
    static void ApplyMaster(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                            const std::vector<float>& volumes, float master);

    std::vector<float> bgmVolumes;
    std::vector<float> seVolumes;
    float bgmVolume = 1.0f;
    float seVolume = 1.0f;
};

/// Plays a sound effect through the audio manager, when the scene has one.
void PlayEffect(const std::string& audioName);

}  // namespace game
