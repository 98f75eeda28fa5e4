#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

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
    Limit(interleavedStereo, frames, sampleRate);
}

void AudioMixer::Limit(float* interleavedStereo, int frames, int sampleRate) {
    const auto count = static_cast<std::size_t>(frames);
    gains_.resize(count);
    bool loud = false;
    for (std::size_t f = 0; f < count; ++f) {
        float& left = interleavedStereo[2 * f];
        float& right = interleavedStereo[2 * f + 1];
        left *= masterVolume;
        right *= masterVolume;
        const float peak = std::max(std::abs(left), std::abs(right));
        gains_[f] = peak > 1.0f ? 1.0f / peak : 1.0f;
        loud = loud || peak > 1.0f;
    }
    if (!loud && lastGain_ >= 1.0f) {
        return;  // the common case: nothing near full scale, nothing to recover from
    }
    const auto reach = static_cast<std::size_t>(
        std::max(1.0f, kLimiterAttack * static_cast<float>(std::max(sampleRate, 1))));
    SmoothGains(reach);
    // Gain comes back after a loud buffer at the pace of the release, not at once.
    const float fall = std::exp(-1.0f / (kLimiterRelease * static_cast<float>(sampleRate)));
    float recovering = 1.0f - lastGain_;
    for (std::size_t f = 0; f < count; ++f) {
        recovering *= fall;
        const float gain = std::min(gains_[f], 1.0f - recovering);
        interleavedStereo[2 * f] *= gain;
        interleavedStereo[2 * f + 1] *= gain;
        gains_[f] = gain;
    }
    lastGain_ = count > 0 ? gains_.back() : lastGain_;
}

void AudioMixer::SmoothGains(std::size_t reach) {
    // Each sample's gain becomes the mean, over `reach` either side, of the least gain within
    // `reach` of each of those: no more than the sample's own (each such least gain was taken
    // over a window holding it), so nothing passes full scale, yet the gain moves smoothly
    // down ahead of a peak and up after it instead of flattening the wave's crest.
    const std::size_t count = gains_.size();
    least_.resize(count);
    window_.resize(count);
    std::size_t head = 0;
    std::size_t tail = 0;  // window_[head, tail) holds indices of rising gains
    std::size_t next = 0;
    for (std::size_t f = 0; f < count; ++f) {
        for (; next < count && next <= f + reach; ++next) {
            while (tail > head && gains_[window_[tail - 1]] >= gains_[next]) {
                --tail;
            }
            window_[tail++] = next;
        }
        while (window_[head] + reach < f) {
            ++head;
        }
        least_[f] = gains_[window_[head]];
    }
    double sum = 0.0;
    std::size_t from = 0;
    std::size_t to = 0;  // the mean over least_[from, to)
    for (std::size_t f = 0; f < count; ++f) {
        for (; to < count && to <= f + reach; ++to) {
            sum += least_[to];
        }
        for (; from + reach < f; ++from) {
            sum -= least_[from];
        }
        gains_[f] = static_cast<float>(sum / static_cast<double>(to - from));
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
