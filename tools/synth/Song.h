#pragma once
// Music written as bars of eight steps (eighth notes). A step holds a note name ("E5"),
// a degree of the bar's chord ("1", "3", "5", "8" for the octave), "-" to hold the note
// before, or "." for silence. Drum steps hold "k" (kick), "s" (snare), "h" (hat) or a mix.

#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Track {
    Wave wave = Wave::Pulse25;
    float volume = 0.3f;
    Envelope envelope;
    /// The octave of chord degree 1.
    int octave = 3;
    std::vector<std::string> bars;
    /// Echo of the track on its own (0: none).
    double echoDelay = 0.0;
    float echoFeedback = 0.0f;
};

struct Song {
    double bpm = 120.0;
    /// One chord per bar ("Am"), or two halves of a bar ("F G").
    std::vector<std::string> chords;
    std::vector<Track> tracks;
    std::vector<std::string> drums;
    float drumVolume = 0.3f;
};

/// `bar` written `times` times.
std::vector<std::string> Repeat(const std::string& bar, int times);
/// The bars of `a` followed by those of `b`.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b);

/// The whole song, exactly as long as its bars, looping without a seam.
Buffer Render(const Song& song);

}  // namespace synth
