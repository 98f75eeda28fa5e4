/*
 * Keeps named texts as files of one folder or in a map, with one shared name check guarding what
 * gets stored. A file write follows a fixed order: fill a temporary file, flush and close it,
 * rename it over the target, then flush the folder. Until the rename the old text stays untouched,
 * so a failure before it costs only the temporary file. The flushing helpers have a POSIX form and
 * a plain stream form, chosen at compile time.
 */
#include "engine/platform/Storage.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

bool RefuseName(const std::string& name) {
    if (Storage::IsPlainName(name)) {
        return false;
    }
    Debug::LogError("Refused a storage name that is not a plain file name: " + name);
    return true;
}

#if defined(__unix__)
/// Writes all of `text` to a new file and flushes it to the disk before closing it.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        // One call may take only part of the text, so the loop advances by what was written; a
        // call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ok = ok && ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even after a failed write or
    // flush.
    return ::close(fd) == 0 && ok;
}

/// Flushes the folder itself, so that a rename in it survives a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#else
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // The stream remembers a failed open as well as a failed write or flush, so this one test
    // covers all three.
    return static_cast<bool>(out);
}

void SyncFolder(const std::filesystem::path&) {}
#endif

}  // namespace

bool Storage::IsPlainName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the loop below rules out separators:
    // "save.json" passes, "a/b" stops at the slash.
    if (name.empty() || name.size() > 128 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> FileStorage::Read(const std::string& name) const {
    if (RefuseName(name)) {
        return std::nullopt;
    }
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not none, since the failed insertion of zero characters
    // marks only `text`.
    return text.str();
}

bool FileStorage::Write(const std::string& name, const std::string& text) {
    if (RefuseName(name)) {
        return false;
    }
    std::error_code error;
    // The error is not checked here: without a folder, opening the temporary file fails and is
    // reported below.
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path target = folder_ / name;
    const std::filesystem::path temporary = folder_ / (name + ".tmp");
    if (!WriteDurably(temporary, text)) {
        Debug::LogError("Could not write " + temporary.string() + ": " + std::strerror(errno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Both paths share a folder, so the rename stays within one file system and needs no copying.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Debug::LogError("Could not replace " + target.string() + ": " + error.message());
        // This call overwrites `error`, so the message has to be logged first.
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(folder_);
    return true;
}

bool FileStorage::MoveAside(const std::string& name, const std::string& aside) {
    if (RefuseName(name) || RefuseName(aside)) {
        return false;
    }
    std::error_code error;
    // A missing source makes the rename fail, which returns false without logging.
    std::filesystem::rename(folder_ / name, folder_ / aside, error);
    if (error) {
        return false;
    }
    SyncFolder(folder_);
    return true;
}

std::optional<std::string> MemoryStorage::Read(const std::string& name) const {
    // No name check is needed: a refused name never gets into the map, so it is just not found.
    const auto found = texts_.find(name);
    if (found == texts_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryStorage::Write(const std::string& name, const std::string& text) {
    if (RefuseName(name)) {
        return false;
    }
    texts_[name] = text;
    return true;
}

bool MemoryStorage::MoveAside(const std::string& name, const std::string& aside) {
    const auto found = texts_.find(name);
    if (found == texts_.end() || RefuseName(aside)) {
        return false;
    }
    // Inserting into a map leaves its iterators valid, so `found` still points at the old text
    // here.
    texts_[aside] = std::move(found->second);
    texts_.erase(name);
    return true;
}

}  // namespace engine
