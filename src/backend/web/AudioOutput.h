#pragma once
// Sound through the browser's Web Audio, fed from the frame loop: each frame tops up what
// is scheduled ahead with what the mixer makes. Browsers start sound only after the first
// touch, click or key; until then the game runs silent.

#include <functional>
#include <vector>

namespace backend {

class AudioOutput {
public:
    /// How far ahead of what plays the sound is scheduled: a few frames, with room for a
    /// late one.
    static constexpr double kLeadSeconds = 0.1;

    /// Mixes `frames` stereo frames (interleaved, zeroed beforehand) at `sampleRate`.
    using Mixer = std::function<void(float* interleavedStereo, int frames, int sampleRate)>;

    /// Waits for the page's first touch, click or key to start sound.
    AudioOutput();

    /// True once the browser plays sound.
    bool running() const;
    /// Schedules what is missing up to the lead, asking `mix` for it.
    void Feed(const Mixer& mix);

private:
    std::vector<float> buffer_;
};

}  // namespace backend
