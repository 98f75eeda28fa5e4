// The synthesiser that makes the game's sounds: the committed files are its output and
// decode to what it made, the music loops without a seam, the effects start and end in
// silence at one loudness, and no sound carries an offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OggVorbisWriter.h"
#include "Sounds.h"
#include "Synth.h"
#include "engine/audio/SoundFile.h"

namespace synth {
namespace {

struct NoteCase {
    const char* name;
    double frequency;
};

class NoteFrequencyTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteFrequencyTest, FollowsEqualTemperamentFromA440) {
    EXPECT_NEAR(NoteFrequency(GetParam().name), GetParam().frequency, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Names, NoteFrequencyTest,
                         ::testing::Values(NoteCase{"A4", 440.0}, NoteCase{"C4", 261.63},
                                           NoteCase{"C#5", 554.37}, NoteCase{"Bb3", 233.08},
                                           NoteCase{"G#4", 415.30}, NoteCase{"E2", 82.41},
                                           NoteCase{"H4", 0.0}, NoteCase{"A", 0.0},
                                           NoteCase{"A44", 0.0}, NoteCase{"", 0.0}));

class SoundFileTest : public ::testing::TestWithParam<std::size_t> {
protected:
    const Sound& sound() const { return AllSounds().at(GetParam()); }
    std::string path() const {
        return std::string(DRILLTRAIN_DATA_DIR) + "/sounds/" + sound().name + ".ogg";
    }
    bool isMusic() const { return IsMusic(sound()); }
};

TEST_P(SoundFileTest, TheCommittedFileIsWhatTheSynthesiserMakes) {
    std::ifstream file(path(), std::ios::binary);
    ASSERT_TRUE(file) << path() << " is missing (run scripts/make-sounds)";
    const std::vector<unsigned char> committed((std::istreambuf_iterator<char>(file)),
                                               std::istreambuf_iterator<char>());
    const std::vector<unsigned char> made =
        EncodeOggVorbis(sound().render().ToPcm(), kSampleRate, VorbisQualityOf(sound()));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(committed.size(), made.size()) << "run scripts/make-sounds";
    EXPECT_TRUE(committed == made) << "run scripts/make-sounds";
}

/// Decibels of `signal`'s power over the power of its difference from `decoded`.
double SignalToError(const std::vector<std::int16_t>& signal,
                     const std::vector<std::int16_t>& decoded) {
    double power = 0.0;
    double error = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double s = signal[i];
        const double d = s - decoded[i];
        power += s * s;
        error += d * d;
    }
    return 10.0 * std::log10(power / std::max(error, 1.0));
}

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST_P(SoundFileTest, TheCommittedFileDecodesToTheSynthesisersSound) {
    std::string error;
    const auto clip = engine::LoadSound(path(), error);
    ASSERT_TRUE(clip.has_value()) << error << " (run scripts/make-sounds)";
    const std::vector<std::int16_t> made = sound().render().ToPcm();
    EXPECT_EQ(clip->sampleRate(), kSampleRate);
    EXPECT_EQ(clip->channels(), 1);
    // Frame for frame: a music loop that grew or lost a block would tick at its seam.
    ASSERT_EQ(clip->samples().size(), made.size());
    // As loud as made, and close in the waveform too: a lossy codec keeps tones closely,
    // noise only in its spectrum, so the effects (mostly noise) are held to less.
    EXPECT_NEAR(20.0 * std::log10(Rms(clip->samples()) / Rms(made)), 0.0, 1.0);
    EXPECT_GE(SignalToError(made, clip->samples()), isMusic() ? 20.0 : 8.0);
    // Files this small: the music at about 25 kbit/s.
    if (isMusic()) {
        std::ifstream file(path(), std::ios::binary | std::ios::ate);
        const double kbits = static_cast<double>(file.tellg()) * 8.0 / 1000.0;
        EXPECT_LE(kbits / clip->length(), 32.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFileTest, ::testing::Range<std::size_t>(0, 8),
                         [](const auto& param) { return AllSounds().at(param.param).name; });

/// The largest jump between neighbouring samples, the loop's seam included when `wrap`.
float LargestStep(const std::vector<float>& samples, bool wrap) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    if (wrap) {
        largest = std::max(largest, std::abs(samples.front() - samples.back()));
    }
    return largest;
}

TEST(Music, LoopsForAMinuteOrMoreWithoutASeamAndWithoutClipping) {
    for (const Buffer& music : {CoreBgm(), TheEndBgm()}) {
        const std::vector<float>& s = music.samples();
        EXPECT_GE(static_cast<double>(s.size()) / kSampleRate, 60.0);
        // The jump from the last sample back to the first is no bigger than the music's own.
        EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s, false));
        const float peak = std::max(std::abs(*std::max_element(s.begin(), s.end())),
                                    std::abs(*std::min_element(s.begin(), s.end())));
        EXPECT_LE(peak, 0.8001f);
        EXPECT_GE(peak, 0.79f) << "normalised";
    }
}

TEST(Effects, StartAndEndInSilenceSoThatNoneClicks) {
    for (const Sound& sound : AllSounds()) {
        if (sound.name == "CoreBgm" || sound.name == "TheEndBgm") {
            continue;
        }
        const Buffer made = sound.render();
        EXPECT_NEAR(made.samples().front(), 0.0f, 1e-6f) << sound.name;
        EXPECT_NEAR(made.samples().back(), 0.0f, 1e-6f) << sound.name;
        EXPECT_LE(static_cast<double>(made.size()) / kSampleRate, 1.5) << sound.name;
    }
}

TEST(Effects, AreMadeAtOneLoudness) {
    double quietest = 0.0;
    double loudest = -200.0;
    for (const Sound& sound : AllSounds()) {
        if (sound.name == "CoreBgm" || sound.name == "TheEndBgm") {
            continue;
        }
        const Buffer made = sound.render();
        const double loudness = made.MomentaryLoudness();
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        EXPECT_LE(loudness, kEffectLoudness + 0.01) << sound.name;
        EXPECT_LE(made.Peak(), 0.9f) << sound.name;
    }
    EXPECT_LE(loudest - quietest, 3.0) << "effects within 3 dB of each other";
}

TEST(Sounds, AreCentredOnZero) {
    for (const Sound& sound : AllSounds()) {
        EXPECT_NEAR(sound.render().Mean(), 0.0, 0.005) << sound.name;
    }
}

TEST(Buffer, LevelsToALoudnessUnlessThePeakWouldPassItsLimit) {
    Buffer steady(0.2);
    Tone(steady, Wave::Sine, 0.0, 0.2, 440.0, 0.1f, {0.0001, 0.0001, 1.0f, 0.0001});
    steady.Level(-12.0, 0.9f);
    EXPECT_NEAR(steady.MomentaryLoudness(), -12.0, 0.05);

    // One spike in near silence: reaching the loudness would take it past the limit.
    Buffer spike(0.2);
    spike.at(100) = 0.5f;
    spike.Level(-3.0, 0.9f);
    EXPECT_FLOAT_EQ(spike.Peak(), 0.9f);
    EXPECT_LT(spike.MomentaryLoudness(), -3.0);
}

TEST(Buffer, WritesPastTheEndWrapRoundToTheStart) {
    Buffer buffer(1.0);
    buffer.at(buffer.size() + 3) += 0.5f;
    EXPECT_FLOAT_EQ(buffer.samples()[3], 0.5f);
}

}  // namespace
}  // namespace synth
