#include "game/content/AudioLoader.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "engine/audio/WavFile.h"
#include "game/audio/SoundNames.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void ReadSound(const nlohmann::json& object, const std::string& where,
               const std::filesystem::path& folder, std::vector<SoundEntry>& group,
               Problem& problem) {
    FieldReader entry(object, where, problem);
    SoundEntry sound;
    if (entry.Required("name", sound.name)) {
        entry.Rename(where + " " + Quoted(sound.name));
    }
    const auto same = std::find_if(group.begin(), group.end(),
                                   [&sound](const SoundEntry& s) { return s.name == sound.name; });
    if (!entry.failed() && same != group.end()) {
        // Sounds are found by name: the second of a name could never play.
        entry.Fail("name is already used in its group");
    }
    std::string file;
    entry.Required("file", file);
    if (entry.Required("volume", sound.volume) && !(sound.volume >= 0.0f && sound.volume <= 1.0f)) {
        entry.Fail("volume must be from 0 to 1, not " + ShowJson(object["volume"]));
    }
    entry.RejectUnknown();
    if (entry.failed()) {
        return;
    }
    std::string error;
    std::optional<engine::AudioClip> clip = engine::LoadWav((folder / file).string(), error);
    if (!clip) {
        entry.Fail("file " + Quoted(file) + ": " + error);
        return;
    }
    sound.clip = std::make_shared<const engine::AudioClip>(std::move(*clip));
    group.push_back(std::move(sound));
}

void ReadGroup(FieldReader& top, const char* name, const std::string& fileName,
               const std::filesystem::path& folder, std::vector<SoundEntry>& group,
               Problem& problem) {
    const nlohmann::json* list = top.Take(name);
    if (top.failed()) {
        return;
    }
    if (list == nullptr) {
        top.Fail(std::string(name) + " is missing");
        return;
    }
    if (!list->is_array()) {
        top.Fail(std::string(name) + " must be a list of sounds, not " + ShowJson(*list));
        return;
    }
    for (std::size_t i = 0; !problem.found() && i < list->size(); ++i) {
        const std::string where = fileName + ": " + name + "[" + std::to_string(i) + "]";
        ReadSound((*list)[i], where, folder, group, problem);
    }
}

void RequireNames(const std::vector<SoundEntry>& group, const char* groupName,
                  std::span<const char* const> names, const std::string& fileName,
                  Problem& problem) {
    for (const char* name : names) {
        const bool found = std::any_of(group.begin(), group.end(),
                                       [name](const SoundEntry& s) { return s.name == name; });
        if (!problem.found() && !found) {
            problem.Report(fileName + ": " + groupName + " has no " + Quoted(name) +
                           " (the game plays it)");
        }
    }
}

}  // namespace

LoadResult<AudioContent> ReadAudio(const nlohmann::json& document, const std::string& fileName,
                                   const std::filesystem::path& folder) {
    Problem problem;
    FieldReader top(document, fileName, problem);
    AudioContent audio;
    ReadGroup(top, "BGM", fileName, folder, audio.music, problem);
    ReadGroup(top, "SE", fileName, folder, audio.effects, problem);
    top.RejectUnknown();
    RequireNames(audio.music, "BGM", sound::kMusic, fileName, problem);
    RequireNames(audio.effects, "SE", sound::kEffects, fileName, problem);
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return audio;
}

LoadResult<AudioContent> LoadAudio(const std::filesystem::path& file) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    return ReadAudio(document.value(), DisplayName(file), file.parent_path());
}

}  // namespace game
