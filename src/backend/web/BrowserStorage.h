#pragma once
// The page's Storage: the browser's own localStorage, each text under a prefixed key.

#include <string>

#include "engine/platform/Storage.h"

namespace backend {

class BrowserStorage final : public engine::Storage {
public:
    /// Keys are `prefix` + name ("drilltrain/save.json"), apart from other pages' keys.
    explicit BrowserStorage(std::string prefix) : prefix_(std::move(prefix)) {}

    std::optional<std::string> Read(const std::string& name) const override;
    /// One setItem: the browser replaces the text whole or not at all (a full quota
    /// leaves the old text and answers false).
    bool Write(const std::string& name, const std::string& text) override;
    bool MoveAside(const std::string& name, const std::string& aside) override;

private:
    std::string prefix_;
};

}  // namespace backend
