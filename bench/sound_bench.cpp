// Reading the game's sounds: the whole sounds file with every Ogg Vorbis clip decoded, as
// a start of the game does, and the decoder alone on the longest tune.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/OggVorbisFile.h"
#include "game/content/AudioLoader.h"

namespace {

// Times two loads: the complete audio description with its clips, including the file reading, and
// a single tune decoded from bytes already in memory. Either one marks its run as skipped and
// returns on the first error.
void LoadEverySound(benchmark::State& state) {
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto audio = game::LoadAudio(std::string(DRILLTRAIN_DATA_DIR) + "/audio.json");
        if (!audio) {
            state.SkipWithError(audio.error().c_str());
            return;
        }
        // Reset on each pass, so the total after the loop covers one load and not the sum of all
        // iterations.
        frames = 0;
        for (const auto* group : {&audio.value().music, &audio.value().effects}) {
            for (const game::SoundEntry& sound : *group) {
                frames += sound.clip->frameCount();
            }
        }
        benchmark::DoNotOptimize(frames);
    }
    // The divisor acts as frames per second: 32000 frames would be reported as 2 seconds.
    state.counters["seconds_of_sound"] = static_cast<double>(frames) / 16000.0;
}
BENCHMARK(LoadEverySound)->Unit(benchmark::kMillisecond);

void DecodeTheLongestTune(benchmark::State& state) {
    std::ifstream file(std::string(DRILLTRAIN_DATA_DIR) + "/sounds/CoreBgm.ogg", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    for (auto _ : state) {
        std::string error;
        auto clip = engine::ParseOggVorbis(bytes, "CoreBgm", error);
        if (!clip) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(clip->samples().data());
    }
    // Counts the encoded bytes of the file, so the reported throughput is compressed input, not
    // decoded samples.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeTheLongestTune)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
