// drilltrain-synth DIR: writes every sound of the game into DIR as NAME.wav.

#include <filesystem>
#include <iostream>

#include "Sounds.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: drilltrain-synth DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const synth::Sound& sound : synth::AllSounds()) {
        const engine::AudioClip clip(sound.name, synth::kSampleRate, 1, sound.render().ToPcm());
        std::string error;
        if (!engine::SaveWav(clip, (dir / (sound.name + ".wav")).string(), error)) {
            std::cerr << "drilltrain-synth: " << error << '\n';
            return 1;
        }
        std::cout << sound.name << ".wav: " << clip.length() << " s\n";
    }
    return 0;
}
