/*
 * Keeps an SDL audio device supplied by push: the constructor opens and starts it, then each Feed
 * measures what is still queued, has the mixer fill the gap up to the lead and queues the result.
 * A device id of zero marks the silent state, in which Feed returns early and queuedFrames gives
 * 0.
 */
#include "backend/sdl/AudioOutput.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace backend {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    subsystemUp_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the device's own format behind the queue.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        engine::Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused; without this the queue would never drain and Feed would stop once
    // the lead was reached.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    // Tracked apart from the device, since the subsystem can be up although no device opened.
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int AudioOutput::queuedFrames() const {
    if (device_ == 0) {
        return 0;
    }
    const Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    return static_cast<int>(bytes / (sizeof(float) * kChannels));
}

void AudioOutput::Feed(const Mixer& mix) {
    if (device_ == 0 || !mix) {
        return;
    }
    // The lead is 2205 frames, so with 1500 still queued 705 are missing: 1410 floats, or 5640
    // bytes.
    const int missing = kLeadFrames - queuedFrames();
    if (missing <= 0) {
        return;
    }
    buffer_.assign(static_cast<std::size_t>(missing) * kChannels, 0.0f);
    mix(buffer_.data(), missing, kSampleRate);
    for (float& sample : buffer_) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace backend
