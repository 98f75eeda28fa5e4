/*
 * Keeps 16-bit samples with their rate and channel count, and gives lengths and single samples
 * from them. Rate and channels are forced into range on construction, so later divisions never
 * meet a zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {
    // Five stereo samples make 5 / 2 = 2 frames, and the resize drops the fifth.
    frameCount_ = samples_.size() / static_cast<std::size_t>(channels_);
    // A trailing half frame of a stereo clip cannot be played.
    samples_.resize(frameCount_ * static_cast<std::size_t>(channels_));
}

AudioClip AudioClip::Silent(std::string name, int sampleRate, int channels,
                            std::size_t frameCount) {
    AudioClip clip(std::move(name), sampleRate, channels, {});
    clip.frameCount_ = frameCount;
    return clip;
}

double AudioClip::length() const {
    return static_cast<double>(frameCount()) / static_cast<double>(sampleRate_);
}

float AudioClip::SampleAt(std::size_t frame, int channel) const {
    const std::size_t c = channels_ == 1 ? 0 : static_cast<std::size_t>(std::clamp(channel, 0, 1));
    const std::size_t i = frame * static_cast<std::size_t>(channels_) + c;
    // Past the end, and so throughout a silent clip, the answer is 0. Otherwise -32768 maps to
    // exactly -1.
    return i < samples_.size() ? static_cast<float>(samples_[i]) / 32768.0f : 0.0f;
}

}  // namespace engine
