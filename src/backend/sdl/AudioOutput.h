#pragma once
// One SDL audio device, 44100 Hz stereo float, fed from the main thread once a frame by
// queueing what the mixer produces (no callback thread). Without a device the game runs
// silent, and says so once.

#include <SDL.h>

#include <functional>
#include <vector>

namespace backend {

class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// How far ahead of the device the queue is kept: about three frames at 60 per second.
    static constexpr int kLeadFrames = kSampleRate * 3 / 60;

    /// Mixes `frames` stereo frames (interleaved, zeroed beforehand) at `sampleRate`.
    using Mixer = std::function<void(float* interleavedStereo, int frames, int sampleRate)>;

    /// Opens the default device; on failure logs one warning and stays silent.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool available() const { return device_ != 0; }
    /// Tops the device queue up to the lead, asking `mix` for the missing frames.
    void Feed(const Mixer& mix);
    /// Stereo frames waiting in the device queue.
    int queuedFrames() const;

private:
    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::vector<float> buffer_;
};

}  // namespace backend
