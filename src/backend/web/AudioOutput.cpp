/*
 * Keeps a short lead of mixed stereo sound queued in the browser, and asks the mixer for nothing
 * while there is no sample rate.
 */
#include "backend/web/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "backend/web/Browser.h"

namespace backend {

AudioOutput::AudioOutput() {
    dt_audio_start();
}

bool AudioOutput::running() const {
    return dt_audio_sample_rate() > 0;
}

void AudioOutput::Feed(const Mixer& mix) {
    const int rate = dt_audio_sample_rate();
    if (rate <= 0 || !mix) {
        return;
    }
    const double missing = kLeadSeconds - dt_audio_queued_seconds();
    // With 0.05 s queued at 48000 Hz, 0.05 s is missing: 2400 frames, so 4800 floats.
    const auto frames = static_cast<int>(std::floor(missing * rate));
    if (frames <= 0) {
        return;
    }
    buffer_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    mix(buffer_.data(), frames, rate);
    for (float& sample : buffer_) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    dt_audio_play(buffer_.data(), frames);
}

}  // namespace backend
