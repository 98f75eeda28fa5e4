// drilltrain-synth DIR: writes every sound of the game into DIR as NAME.ogg (Ogg Vorbis).

#include <filesystem>
#include <fstream>
#include <iostream>

#include "OggVorbisWriter.h"
#include "Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: drilltrain-synth DIR\n";
        // Wrong usage exits with 2, a failed write with 1, so a calling script can tell them
        // apart.
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // A directory that already exists is fine; a failure to create one throws.
    std::filesystem::create_directories(dir);
    for (const synth::Sound& sound : synth::AllSounds()) {
        const std::vector<std::int16_t> pcm = sound.render().ToPcm();
        const std::vector<unsigned char> file =
            synth::EncodeOggVorbis(pcm, synth::kSampleRate, synth::VorbisQualityOf(sound));
        const std::filesystem::path path = dir / (sound.name + ".ogg");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        // A failed open also shows up here, since it leaves the stream in a failed state. The
        // first failure ends the run, and files written before it stay.
        if (file.empty() || !out) {
            std::cerr << "drilltrain-synth: cannot write " << path.string() << '\n';
            return 1;
        }
        const double seconds = static_cast<double>(pcm.size()) / synth::kSampleRate;
        // Kilobits of 1000 bits: 31250 bytes over 10 s print as 25 kbit/s.
        const double kbits = static_cast<double>(file.size()) * 8.0 / 1000.0;
        std::cout << path.filename().string() << ": " << seconds << " s, " << file.size()
                  << " bytes, " << static_cast<int>(kbits / seconds) << " kbit/s\n";
    }
    return 0;
}
