#pragma once
// A sound in memory: 16-bit PCM frames, interleaved when stereo. Shared and immutable.
// A silent clip knows only its length: a run that plays nothing aloud still has its sounds
// end when they would, without reading a sample.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    /// `frameCount` frames of silence that hold no samples.
    static AudioClip Silent(std::string name, int sampleRate, int channels, std::size_t frameCount);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Interleaved samples: frameCount() × channels() of them; none in a silent clip.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    bool silent() const { return samples_.empty() && frameCount_ > 0; }
    std::size_t frameCount() const { return frameCount_; }
    /// Length in seconds.
    double length() const;
    /// Sample `channel` of frame `frame` as -1..1 (a mono clip answers every channel).
    float SampleAt(std::size_t frame, int channel) const;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    std::size_t frameCount_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
