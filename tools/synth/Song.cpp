/*
 * Renders a Song to one buffer of samples. Render derives the step length from the tempo and the
 * total length from the number of chords, then mixes in a buffer for each track and one for the
 * drums. Tokens splits every bar, whether of notes, chords or drums, into eight steps. Track steps
 * become frequencies through StepFrequency, which looks up the chord under a step when it holds a
 * degree, while drum steps trigger hits built from sine, noise and a short tone.
 */
#include "Song.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace synth {
namespace {

constexpr int kStepsPerBar = 8;

std::vector<std::string> Tokens(const std::string& bar) {
    std::istringstream in(bar);
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) {
        tokens.push_back(token);
    }
    // Pads a short bar with rests and cuts a long one, so callers can index all eight steps. A
    // chord bar "F G" becomes F, G and six ".".
    tokens.resize(kStepsPerBar, ".");
    return tokens;
}

/// Semitones of chord degree `degree` ('1', '3', '5', '8') above the root.
int DegreeOffset(char degree, bool minor) {
    switch (degree) {
        case '3':
            return minor ? 3 : 4;
        case '5':
            return 7;
        case '8':
            return 12;
        // Covers '1', the root itself.
        default:
            return 0;
    }
}

/// The frequency of a chord degree, given the chord's name ("Am", "F#", "Bb").
double ChordDegree(const std::string& chord, char degree, int octave) {
    std::string root = chord.substr(0, 1);
    std::size_t i = 1;
    if (i < chord.size() && (chord[i] == '#' || chord[i] == 'b')) {
        root += chord[i];
        ++i;
    }
    const bool minor = i < chord.size() && chord[i] == 'm';
    const double base = NoteFrequency(root + std::to_string(octave));
    return base * std::pow(2.0, DegreeOffset(degree, minor) / 12.0);
}

// A second chord takes over from step 4; with a single chord the padding "." in its place keeps
// the first for the whole bar. Bars past the end of the list start it again, and the list must not
// be empty.
std::string ChordAt(const Song& song, std::size_t bar, int step) {
    const std::vector<std::string> halves = Tokens(song.chords[bar % song.chords.size()]);
    const bool second = step >= kStepsPerBar / 2 && halves[1] != ".";
    return second ? halves[1] : halves[0];
}

double StepFrequency(const Song& song, const Track& track, std::size_t bar, int step,
                     const std::string& token) {
    // Note names begin with a letter, so a leading digit is enough to tell a degree.
    if (token[0] >= '1' && token[0] <= '9') {
        return ChordDegree(ChordAt(song, bar, step), token[0], track.octave);
    }
    return NoteFrequency(token);
}

// A note is written when the next note or rest ends it, since its length is unknown until then.
// With steps of 0.25 s, "E5 - A4" holds E5 for two steps, 0 to 0.5 s, and starts A4 at 0.5 s. The
// pending note lives outside the bar loop, so a bar that opens with "-" carries on the one before.
Buffer RenderTrack(const Song& song, const Track& track, double seconds, double stepLength) {
    Buffer out(seconds);
    double noteStart = 0.0;
    double frequency = 0.0;
    int held = 0;
    auto flush = [&] {
        if (frequency > 0.0 && held > 0) {
            Tone(out, track.wave, noteStart, held * stepLength, frequency, track.volume,
                 track.envelope);
        }
        frequency = 0.0;
        held = 0;
    };
    for (std::size_t bar = 0; bar < track.bars.size(); ++bar) {
        const std::vector<std::string> steps = Tokens(track.bars[bar]);
        for (int step = 0; step < kStepsPerBar; ++step) {
            const std::string& token = steps[static_cast<std::size_t>(step)];
            const double at = (static_cast<double>(bar) * kStepsPerBar + step) * stepLength;
            if (token == "-") {
                // After a rest there is no note to lengthen, so "-" stays silent.
                held += frequency > 0.0 ? 1 : 0;
                continue;
            }
            // Must run before the note variables below are overwritten, or the pending note would
            // be lost.
            flush();
            if (token != ".") {
                noteStart = at;
                frequency = StepFrequency(song, track, bar, step, token);
                held = 1;
            }
        }
    }
    // Nothing follows the last note to end it, so it is written here.
    flush();
    if (track.echoDelay > 0.0) {
        Echo(out, track.echoDelay, track.echoFeedback, 3);
    }
    return out;
}

// The pitch drops from 125 Hz towards 45 Hz. As it changes with every sample, phase is summed in
// cycles step by step, which keeps the wave continuous.
void Kick(Buffer& out, std::size_t first, float volume) {
    double phase = 0.0;
    const auto count = static_cast<std::size_t>(0.18 * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = 45.0 + 80.0 * std::exp(-t * 30.0);
        phase += frequency / kSampleRate;
        const double level = std::exp(-t * 18.0) * volume;
        out.at(first + i) += static_cast<float>(std::sin(2.0 * std::numbers::pi * phase) * level);
    }
}

void NoiseHit(Buffer& out, std::size_t first, double seconds, double decay, double cutoff,
              bool high, float volume, Noise& noise) {
    LowPass filter(cutoff);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float n = noise.Next();
        const float low = filter.Step(n);
        // Taking the low-passed signal away from the noise leaves the high part, which gives the
        // hat its thin sound; the snare keeps the low part.
        const float shaped = high ? n - low : low;
        out.at(first + i) += shaped * static_cast<float>(std::exp(-t * decay)) * volume;
    }
}

Buffer RenderDrums(const Song& song, double seconds, double stepLength) {
    Buffer out(seconds);
    // The fixed seed makes every render alike. All hits draw from this one generator, so they
    // differ from each other, and adding a hit changes the noise of those after it.
    Noise noise(0x5eed1234u);
    for (std::size_t bar = 0; bar < song.drums.size(); ++bar) {
        const std::vector<std::string> steps = Tokens(song.drums[bar]);
        for (int step = 0; step < kStepsPerBar; ++step) {
            const std::string& token = steps[static_cast<std::size_t>(step)];
            const double at = (static_cast<double>(bar) * kStepsPerBar + step) * stepLength;
            const auto first = static_cast<std::size_t>(std::llround(at * kSampleRate));
            // Letters in one token sound together: "kh" starts a kick and a hat on the same
            // sample. Other characters, such as "." and "-", play nothing.
            for (char hit : token) {
                if (hit == 'k') {
                    Kick(out, first, 1.0f);
                } else if (hit == 's') {
                    NoiseHit(out, first, 0.2, 22.0, 3500.0, false, 0.8f, noise);
                    Tone(out, Wave::Triangle, at, 0.06, 190.0, 0.5f, {0.001, 0.03, 0.3f, 0.02});
                } else if (hit == 'h') {
                    NoiseHit(out, first, 0.05, 90.0, 5000.0, true, 0.35f, noise);
                }
            }
        }
    }
    return out;
}

}  // namespace

// `times` must not be negative, as the cast would turn it into a huge count.
std::vector<std::string> Repeat(const std::string& bar, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), bar);
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Buffer Render(const Song& song) {
    // A beat is two steps, so 120 bpm gives 0.25 s a step.
    const double stepLength = 60.0 / song.bpm / 2.0;
    const double seconds = static_cast<double>(song.chords.size()) * kStepsPerBar * stepLength;
    Buffer mix(seconds);
    for (const Track& track : song.tracks) {
        mix.Add(RenderTrack(song, track, seconds, stepLength), 1.0f);
    }
    if (!song.drums.empty()) {
        // Track volumes are already in their notes, hence the gain of 1 above; the drums get
        // theirs here.
        mix.Add(RenderDrums(song, seconds, stepLength), song.drumVolume);
    }
    mix.Normalise(0.8f);
    return mix;
}

}  // namespace synth
