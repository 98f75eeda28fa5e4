#pragma once
// Plays a clip through the scene's AudioMixer. Only enabled sources on active objects
// play: switching one off stops it; switching it on plays it again when playOnAwake is
// set. The backend mixes on the main thread; a backend with no sound advances the sources
// silently, so that they still end (AudioMixer::Advance).

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Uncopied.h"

namespace engine {

class AudioSource : public Clonable<AudioSource> {
public:
    AudioSource() = default;

    AudioClipPtr clip;
    bool loop = false;
    /// Play as soon as the source is switched on.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume) { volume_ = Clamp01(volume); }

    /// From the start of the clip (logs a warning on a source that is off or has no clip).
    void Play();
    /// Back to the start, silent.
    void Stop();
    /// Silent, keeping the place; UnPause carries on from there.
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_.value.playing && !state_.value.paused; }
    bool isPaused() const { return state_.value.paused; }

    /// Playback cursor in frames of the clip.
    double timeSamples() const { return state_.value.cursor; }
    /// Playback cursor in seconds.
    double time() const;
    void SetTime(double seconds);

    /// Adds this source's sound to `out` (interleaved stereo, `frames` frames at
    /// `sampleRate`), advancing the cursor; at the end it loops or stops. Called by the mixer.
    void MixInto(float* out, int frames, int sampleRate);

    /// Moves the cursor on by `seconds` as MixInto would, silently. Called by the mixer.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    struct PlayState {
        bool playing = false;
        bool paused = false;
        double cursor = 0.0;  // frames of the clip, fractional when resampling
    };

    float volume_ = 1.0f;
    Uncopied<PlayState> state_;
    Uncopied<RegistrySlot> slot_;
};

}  // namespace engine
