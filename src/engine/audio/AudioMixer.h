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
    /// at its volume, times `masterVolume`, clamped to -1..1. Clips of another rate are
    /// resampled linearly. Cursors advance; sources loop or stop at the end of their clip.
    void Mix(float* interleavedStereo, int frames, int sampleRate);

    /// Moves every playing source on by `seconds` without making a sound, for a backend
    /// with no sound device: effects end and music loops as if they were heard.
    void Advance(double seconds);

    float masterVolume = 1.0f;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }
    std::size_t playingCount() const;

private:
    std::vector<AudioSource*> sources_;  // enabled sources on active objects; each knows its slot
};

}  // namespace engine
