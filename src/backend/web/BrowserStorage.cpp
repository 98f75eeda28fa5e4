/*
 * Keeps named texts in the browser's storage, checking each name before the prefix is put in
 * front. MoveAside is built from Read and Write, so it follows the same name rule.
 */
#include "backend/web/BrowserStorage.h"

#include <cstdlib>

#include "engine/core/Log.h"

extern "C" {
// storage.js: localStorage, answering null or false when the browser refuses.
char* dt_storage_read(const char* key);
int dt_storage_write(const char* key, const char* text);
void dt_storage_remove(const char* key);
}

namespace backend {

std::optional<std::string> BrowserStorage::Read(const std::string& name) const {
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    char* text = dt_storage_read((prefix_ + name).c_str());
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string read(text);
    // The C string belongs to the caller, so it is copied first and then freed.
    std::free(text);
    return read;
}

bool BrowserStorage::Write(const std::string& name, const std::string& text) {
    if (!IsPlainName(name)) {
        engine::Debug::LogError("Not a name to store under: " + name);
        return false;
    }
    if (dt_storage_write((prefix_ + name).c_str(), text.c_str()) == 0) {
        engine::Debug::LogError("The browser's storage refused " + name);
        return false;
    }
    return true;
}

bool BrowserStorage::MoveAside(const std::string& name, const std::string& aside) {
    const std::optional<std::string> text = Read(name);
    // The copy is written before the original is removed, so a refused write leaves the text under
    // its old name.
    if (!text || !Write(aside, *text)) {
        return false;
    }
    dt_storage_remove((prefix_ + name).c_str());
    return true;
}

}  // namespace backend
