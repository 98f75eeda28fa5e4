#pragma once
// Mixes the scene's playing audio sources into an interleaved stereo buffer. The backend
// calls Mix from the main thread once a frame with as many frames as it needs.

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AudioSource;

class AudioMixer final : public SceneService {
public:
    explicit AudioMixer(Scene&) {}

    /// Fills `interleavedStereo` (2 × `frames` floats) with the sum of every playing source
    /// at its volume, times `masterVolume`. A sum that would pass full scale is turned down
    /// smoothly for a moment rather than clipped. Clips of another rate are resampled
    /// linearly. Cursors advance; sources loop or stop at the end of their clip.
    void Mix(float* interleavedStereo, int frames, int sampleRate);

    /// Moves every playing source on by `seconds` without making a sound, for a backend
    /// with no sound device: effects end and music loops as if they were heard.
    void Advance(double seconds);

    float masterVolume = 1.0f;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }
    std::size_t playingCount() const;

    /// Seconds the limiter starts turning down before a peak; and, after a loud mix, takes
    /// to come back to within 1/e of full gain.
    static constexpr float kLimiterAttack = 0.012f;
    static constexpr float kLimiterRelease = 0.15f;

private:
    /// Applies the master volume and keeps every sample within -1..1.
    void Limit(float* interleavedStereo, int frames, int sampleRate);

    /// Smooths the gains each frame needs so that none rises above what it needs.
    void SmoothGains(std::size_t reach);

    float lastGain_ = 1.0f;
    // Reused by every Mix, so that mixing allocates nothing once the buffers have grown.
    std::vector<float> gains_;
    std::vector<float> least_;
    std::vector<std::size_t> window_;
    std::vector<AudioSource*> sources_;  // enabled sources on active objects; each knows its slot
};

}  // namespace engine
