#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioMixer::Mix(float* interleavedStereo, int frames, int sampleRate) {
    if (interleavedStereo == nullptr || frames <= 0) {
        return;
    }
    const auto count = static_cast<std::size_t>(frames) * 2;
    std::fill(interleavedStereo, interleavedStereo + count, 0.0f);
    // Mixing only moves cursors and clears playing flags: the list cannot change meanwhile.
    for (AudioSource* source : sources_) {
        source->MixInto(interleavedStereo, frames, sampleRate);
    }
    for (std::size_t i = 0; i < count; ++i) {
        interleavedStereo[i] = std::clamp(interleavedStereo[i] * masterVolume, -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(double seconds) {
    // Advancing only moves cursors and clears playing flags: the list cannot change meanwhile.
    for (AudioSource* source : sources_) {
        source->Advance(seconds);
    }
}

void AudioMixer::Add(AudioSource& source) {
    if (source.slot_.value.registered()) {
        return;
    }
    source.slot_.value.index = static_cast<int>(sources_.size());
    sources_.push_back(&source);
}

void AudioMixer::Remove(AudioSource& source) {
    if (!source.slot_.value.registered()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(source.slot_.value.index);
    AudioSource* last = sources_.back();
    sources_[slot] = last;
    last->slot_.value.index = static_cast<int>(slot);
    sources_.pop_back();
    source.slot_.value.index = -1;
}

std::size_t AudioMixer::playingCount() const {
    return static_cast<std::size_t>(std::count_if(
        sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

}  // namespace engine
