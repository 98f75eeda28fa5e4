/*
 * Turns the sounds document into two lists of named clips. ReadAudio has ReadGroup walk each list,
 * and ReadSound check an entry's fields, path and file size before it loads the clip. They report
 * into one shared Problem, which is tested between steps, and the content is returned only if
 * nothing was reported. RequireNames runs after both groups are read and looks for the names the
 * game plays.
 */
#include "game/content/AudioLoader.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "engine/audio/SoundFile.h"
#include "game/audio/SoundNames.h"
#include "game/content/ContentLimits.h"
#include "game/content/FieldReader.h"
#include "game/content/JsonFile.h"

namespace game {
namespace {

std::string QuotedName(const std::string& text) {
    return "\"" + text + "\"";
}

/// A sound's file stays inside the data folder: a relative path that never climbs out.
bool StaysInFolder(const std::filesystem::path& file) {
    // The root tests are not covered by is_absolute: on Windows "C:a.ogg" and "/a.ogg" count as
    // relative, yet joining them to the folder would leave it.
    if (file.is_absolute() || file.has_root_name() || file.has_root_directory()) {
        return false;
    }
    // Whole path parts are compared, so "music/../a.ogg" is refused while "a..b.ogg" passes.
    return std::none_of(file.begin(), file.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<engine::AudioClip> LoadClip(const std::filesystem::path& path, SoundData data,
                                          std::string& error) {
    return data == SoundData::Samples ? engine::LoadSound(path.string(), error)
                                      : engine::LoadSoundLength(path.string(), error);
}

/// Where the sounds are read from and how much of them.
struct SoundSource {
    // A reference, so the path given to ReadAudio has to outlive the reading.
    const std::filesystem::path& folder;
    SoundData data;
};

// The entry joins the group in the last step, so one that fails a check or does not load leaves
// nothing behind in it.
void ReadSound(const nlohmann::json& object, const std::string& where, const SoundSource& source,
               std::vector<SoundEntry>& group, Problem& problem) {
    const std::filesystem::path& folder = source.folder;
    FieldReader entry(object, where, problem);
    SoundEntry sound;
    if (entry.RequiredText("name", sound.name, limits::kLongestId)) {
        entry.Rename(where + " " + QuotedName(sound.name));
    }
    // Searches the entries read so far in this group alone; the same name may appear in both music
    // and effects.
    const auto same = std::find_if(group.begin(), group.end(),
                                   [&sound](const SoundEntry& s) { return s.name == sound.name; });
    if (!entry.failed() && same != group.end()) {
        // Sounds are found by name: the second of a name could never play.
        entry.Fail("name is already used in its group");
    }
    std::string file;
    if (entry.RequiredText("file", file, limits::kLongestSoundPath) && !StaysInFolder(file)) {
        entry.Fail("file must be a path inside the data folder, not " + ShowText(file));
    }
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    // Required has succeeded by then, so the message can index "volume".
    if (entry.Required("volume", sound.volume) && !(sound.volume >= 0.0f && sound.volume <= 1.0f)) {
        entry.Fail("volume must be from 0 to 1, not " + ShowJson(object["volume"]));
    }
    entry.RejectUnknown();
    // An entry with a bad field stops here, before its file is looked up on disk.
    if (entry.failed()) {
        return;
    }
    // Read whole into memory: bounded before it is read.
    std::error_code sizeError;
    const std::uintmax_t bytes = std::filesystem::file_size(folder / file, sizeError);
    // On failure file_size returns the largest value of its type, so the error is tested first; a
    // file whose size cannot be read goes on to LoadClip.
    if (!sizeError && bytes > limits::kMostSoundBytes) {
        entry.Fail("file " + QuotedName(file) + " is larger than " +
                   std::to_string(limits::kMostSoundBytes) + " bytes (" + std::to_string(bytes) +
                   ")");
        return;
    }
    std::string error;
    std::optional<engine::AudioClip> clip = LoadClip(folder / file, source.data, error);
    if (!clip) {
        entry.Fail("file " + QuotedName(file) + ": " + error);
        return;
    }
    // Moving the clip out of the optional avoids copying its samples.
    sound.clip = std::make_shared<const engine::AudioClip>(std::move(*clip));
    group.push_back(std::move(sound));
}

void ReadGroup(FieldReader& top, const char* name, const std::string& fileName,
               const SoundSource& source, std::vector<SoundEntry>& group, Problem& problem) {
    const nlohmann::json* list = top.Take(name);
    // A document that has already failed leaves here, before its list could be called missing.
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
    top.CheckCount(name, list->size(), limits::kMostSounds);
    // Problem is shared, so a count refused above stops the loop before its first entry, and a bad
    // entry stops it before the next.
    for (std::size_t i = 0; !problem.found() && i < list->size(); ++i) {
        const std::string where = fileName + ": " + name + "[" + std::to_string(i) + "]";
        ReadSound((*list)[i], where, source, group, problem);
    }
}

void RequireNames(const std::vector<SoundEntry>& group, const char* groupName,
                  std::span<const char* const> names, const std::string& fileName,
                  Problem& problem) {
    for (const char* name : names) {
        const bool found = std::any_of(group.begin(), group.end(),
                                       [name](const SoundEntry& s) { return s.name == name; });
        // After an earlier problem a group may be incomplete, and a name missing from it would
        // mean nothing. The same test limits the report to the first missing name.
        if (!problem.found() && !found) {
            problem.Report(fileName + ": " + groupName + " has no " + QuotedName(name) +
                           " (the game plays it)");
        }
    }
}

}  // namespace

LoadResult<AudioContent> ReadAudio(const nlohmann::json& document, const std::string& fileName,
                                   const std::filesystem::path& folder, SoundData data) {
    Problem problem;
    FieldReader top(document, fileName, problem);
    AudioContent audio;
    const SoundSource source{folder, data};
    ReadGroup(top, "BGM", fileName, source, audio.music, problem);
    ReadGroup(top, "SE", fileName, source, audio.effects, problem);
    // Comes after both groups have been taken, since a key counts as known once it has been asked
    // for.
    top.RejectUnknown();
    RequireNames(audio.music, "BGM", sound::kMusic, fileName, problem);
    RequireNames(audio.effects, "SE", sound::kEffects, fileName, problem);
    if (problem.found()) {
        return LoadError{problem.message()};
    }
    return audio;
}

LoadResult<AudioContent> LoadAudio(const std::filesystem::path& file, SoundData data) {
    LoadResult<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return LoadError{document.error()};
    }
    // Sound paths start from the sounds file's own folder: "data/sounds.json" with the file
    // "se/a.ogg" reads "data/se/a.ogg".
    return ReadAudio(document.value(), DisplayName(file), file.parent_path(), data);
}

}  // namespace game
