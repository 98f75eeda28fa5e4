// The two pieces of music: the digging theme, a driving tune in A minor, and the ending,
// slow and warm in C major.

#include "Song.h"
#include "Sounds.h"

namespace synth {
namespace {

// The four envelopes are shared by both pieces: kPluck shapes the arpeggio here and the harmony in
// EndSong, so a change to it is heard in both.
const Envelope kLead{0.004, 0.10, 0.55f, 0.05};
const Envelope kBass{0.003, 0.06, 0.8f, 0.03};
const Envelope kPluck{0.002, 0.09, 0.25f, 0.03};
const Envelope kPad{0.05, 0.4, 0.6f, 0.25};

// Four sections of eight bars, theme, answer, theme and bridge, make 32 bars. These are note
// names, which do not follow the chords, so CoreSong must list its chords in the same section
// order. The G#4 closing the theme, for example, is the third of the E chord under it.
std::vector<std::string> CoreMelody() {
    const std::vector<std::string> theme = {"E5 - A4 B4 C5 - E5 D5", "C5 - A4 - F4 - A4 C5",
                                            "G5 - E5 - C5 - D5 E5",  "D5 - - - B4 - . .",
                                            "E5 - A4 B4 C5 - E5 G5", "A5 - G5 F5 E5 - C5 -",
                                            "D5 - E5 - C5 - B4 -",   "B4 - - - G#4 - . ."};
    const std::vector<std::string> answer = {"F5 - E5 D5 A4 - D5 -", "E5 - C5 - A4 - C5 E5",
                                             "F5 - E5 - C5 - A4 C5", "B4 - G#4 - E4 - B4 -",
                                             "D5 - F5 - A5 - G5 F5", "E5 - - - C5 - E5 -",
                                             "F5 - E5 - D5 - B4 -",  "A4 - - - - - . ."};
    const std::vector<std::string> bridge = {
        "A4 - - - C5 - - -",   "B4 - - - D5 - - -", "G4 - - - B4 - E5 -", "C5 - - - - - - -",
        "A4 - C5 - F5 - E5 -", "D5 - - - G5 - - -", "G#5 - - - E5 - - -", "B4 - - - . . . ."};
    return Join(Join(Join(theme, answer), theme), bridge);
}

// At 120 bpm a step lasts 0.25 s and a bar 2 s, so the 32 chords make 64 s. Every track and the
// drums also add up to 32 bars; change one section and the others must follow. The bridge ends on
// E, which leads back to the opening Am when the piece loops.
Song CoreSong() {
    Song song;
    song.bpm = 120.0;
    const std::vector<std::string> theme = {"Am", "F", "C", "G", "Am", "F", "C", "E"};
    const std::vector<std::string> answer = {"Dm", "Am", "F", "E", "Dm", "Am", "F G", "Am"};
    const std::vector<std::string> bridge = {"F", "G", "Em", "Am", "F", "G", "E", "E"};
    song.chords = Join(Join(Join(theme, answer), theme), bridge);

    // The echo delay of 0.375 s is one and a half steps, so repeats fall between the steps; it
    // needs changing along with the tempo.
    Track lead{Wave::Pulse25, 0.30f, kLead, 4, CoreMelody(), 0.375, 0.3f};
    // Degrees follow the chord of the moment: over the split bar "F G" this pattern plays F2, F2,
    // F3, then G2 and D3.
    Track bass{Wave::Triangle, 0.55f, kBass, 2,
               Join(Repeat("1 . 1 8 . 1 5 .", 24), Repeat("1 - - - 5 - - -", 8))};
    // A quiet arpeggio joins the second time the theme comes round.
    Track arpeggio{Wave::Pulse12, 0.10f, kPluck, 4,
                   Join(Join(Repeat(". . . . . . . .", 16), Repeat("1 3 5 8 5 3 1 3", 8)),
                        Repeat("1 5 8 5 1 5 8 5", 8))};
    song.tracks = {lead, bass, arpeggio};
    song.drums = Join(Repeat("kh h sh h kh kh sh h", 24), Repeat("k h . h k h . h", 8));
    song.drumVolume = 0.35f;
    return song;
}

// At 80 bpm a step lasts 0.375 s and a bar 3 s, so the 20 chords make 60 s; the melody and the
// repeated patterns have 20 bars too. The lead's echo of 0.5625 s is again one and a half steps.
Song EndSong() {
    Song song;
    song.bpm = 80.0;
    song.chords = {"C",  "G",  "Am", "F", "C", "G", "F",  "C", "F", "G",
                   "Em", "Am", "F",  "G", "C", "C", "Am", "F", "G", "C"};
    const std::vector<std::string> melody = {
        "E5 - - - D5 - C5 -", "D5 - - - B4 - G4 -",  "C5 - - - E5 - A5 -",  "G5 - F5 - E5 - - -",
        "E5 - G5 - C6 - - -", "B5 - A5 - G5 - D5 -", "F5 - E5 - D5 - A4 -", "C5 - - - - - . .",
        "A4 - C5 - F5 - - -", "G5 - F5 - D5 - - -",  "E5 - G5 - B5 - - -",  "A5 - G5 - E5 - C5 -",
        "F5 - - - A5 - - -",  "G5 - - - B5 - D6 -",  "C6 - - - - - - -",    "G5 - E5 - C5 - - -",
        "A4 - C5 - E5 - - -", "F5 - A5 - C6 - - -",  "B5 - - - D5 - G5 -",  "C5 - - - - - . ."};
    Track lead{Wave::Triangle, 0.45f, kPad, 4, melody, 0.5625, 0.35f};
    Track harmony{Wave::Pulse50, 0.07f, kPluck, 4, Repeat("1 3 5 3 8 5 3 5", 20)};
    Track bass{Wave::Triangle, 0.45f, kPad, 2, Repeat("1 - - - 5 - - -", 20)};
    song.tracks = {lead, harmony, bass};
    song.drums = Repeat("k . . . h . . .", 20);
    song.drumVolume = 0.15f;
    return song;
}

}  // namespace

Buffer CoreBgm() {
    return Render(CoreSong());
}

Buffer TheEndBgm() {
    return Render(EndSong());
}

}  // namespace synth
