/*
 * Keeps a playback cursor in clip frames and moves it either while adding sound to a buffer
 * (MixInto) or silently (Advance). Both do nothing unless the source is playing and unpaused, and
 * both wrap or stop at the clip's end. Enabling registers the source with the scene's AudioMixer,
 * which drives those two calls; disabling stops it and takes it off the list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.Play: the source is switched off (" + gameObject().name() +
                          ")");
        return;
    }
    if (clip == nullptr) {
        Debug::LogWarning("AudioSource.Play: no clip (" + gameObject().name() + ")");
        return;
    }
    // Replaces the whole state, so Play on a paused or running source starts again from frame 0.
    state_.value = {true, false, 0.0};
}

void AudioSource::Stop() {
    state_.value = {};
}

void AudioSource::Pause() {
    if (state_.value.playing) {
        state_.value.paused = true;
    }
}

void AudioSource::UnPause() {
    state_.value.paused = false;
}

double AudioSource::time() const {
    return clip != nullptr ? state_.value.cursor / static_cast<double>(clip->sampleRate()) : 0.0;
}

void AudioSource::SetTime(double seconds) {
    if (clip == nullptr) {
        return;
    }
    const double frames = static_cast<double>(clip->frameCount());
    // The end itself is allowed: a playing source set there wraps or stops at the next mix.
    state_.value.cursor =
        std::clamp(seconds * static_cast<double>(clip->sampleRate()), 0.0, frames);
}

void AudioSource::MixInto(float* out, int frames, int sampleRate) {
    PlayState& state = state_.value;
    if (!isPlaying() || frames <= 0 || sampleRate <= 0) {
        return;
    }
    const AudioClip* source = clip.get();
    const std::size_t length = source != nullptr ? source->frameCount() : 0;
    if (length == 0) {
        Stop();
        return;
    }
    const double end = static_cast<double>(length);
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 Hz moves on by 0.5 each time.
    const double step = static_cast<double>(source->sampleRate()) / static_cast<double>(sampleRate);
    for (int f = 0; f < frames; ++f) {
        if (state.cursor >= end) {
            if (!loop) {
                Stop();
                return;
            }
            // The remainder keeps the overshoot, so a loop stays in step: cursor 100.5 in a clip
            // of 100 frames goes on from 0.5.
            state.cursor = std::fmod(state.cursor, end);
        }
        const auto i0 = static_cast<std::size_t>(state.cursor);
        const auto frac = static_cast<float>(state.cursor - static_cast<double>(i0));
        // The frame after the last is the first again when looping, silence otherwise.
        const bool hasNext = i0 + 1 < length || loop;
        const std::size_t i1 = i0 + 1 < length ? i0 + 1 : 0;
        for (int channel = 0; channel < 2; ++channel) {
            const float a = source->SampleAt(i0, channel);
            const float b = hasNext ? source->SampleAt(i1, channel) : 0.0f;
            const float sample = frac == 0.0f ? a : Lerp(a, b, frac);
            // Added, not assigned, since the buffer already holds the sources mixed before this
            // one.
            out[2 * f + channel] += sample * volume_;
        }
        state.cursor += step;
    }
    // Stops at once when the last output frame used up the clip, so isPlaying does not stay true
    // until the next mix.
    if (state.cursor >= end && !loop) {
        Stop();
    }
}

void AudioSource::Advance(double seconds) {
    PlayState& state = state_.value;
    if (!isPlaying() || seconds <= 0.0) {
        return;
    }
    const double length = clip != nullptr ? static_cast<double>(clip->frameCount()) : 0.0;
    if (length <= 0.0) {
        Stop();
        return;
    }
    state.cursor += seconds * static_cast<double>(clip->sampleRate());
    if (state.cursor >= length) {
        if (loop) {
            // One long step may pass the end several times: 90 + 230 = 320 in a clip of 100 frames
            // lands on 20.
            state.cursor = std::fmod(state.cursor, length);
        } else {
            Stop();
        }
    }
}

void AudioSource::OnEnable() {
    if (Scene* s = scene()) {
        s->Service<AudioMixer>().Add(*this);
    }
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Done before the scene is looked up, so the state is cleared even without one.
    Stop();
    if (Scene* s = scene()) {
        if (AudioMixer* mixer = s->FindService<AudioMixer>()) {
            mixer->Remove(*this);
        }
    }
}

}  // namespace engine
