#pragma once
// Where the game keeps what must outlive a run (the save, the settings): named texts, each
// replaced whole. A desktop keeps them as files in a folder; the page in the browser's
// own storage; a run that keeps nothing in memory only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Storage {
public:
    virtual ~Storage() = default;

    /// The text stored under `name`, or none when nothing is (or it cannot be read).
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// Replaces the text under `name` whole. A failure, or a crash at any moment, leaves
    /// either the old text or the new one, never a mix; false (and logged) on failure.
    virtual bool Write(const std::string& name, const std::string& text) = 0;
    /// Moves the text under `name` to `aside`, replacing what stood there, so that a text
    /// the game cannot use is kept rather than lost; false when nothing was moved.
    virtual bool MoveAside(const std::string& name, const std::string& aside) = 0;
    /// Whether a text is stored under `name`.
    bool Has(const std::string& name) const { return Read(name).has_value(); }

    /// Whether `name` is a plain file name (letters, digits, '.', '-', '_'; not starting
    /// with '.'), so that no name can reach outside the storage's folder.
    static bool IsPlainName(const std::string& name);
};

/// Named texts as files of one folder, made when first written. A write goes to a
/// temporary file in the same folder, is flushed to the disk and renamed over the old file.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& name) const override;
    bool Write(const std::string& name, const std::string& text) override;
    bool MoveAside(const std::string& name, const std::string& aside) override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

/// Named texts kept in memory for the run alone: for tests, and for runs that save nothing.
class MemoryStorage final : public Storage {
public:
    std::optional<std::string> Read(const std::string& name) const override;
    bool Write(const std::string& name, const std::string& text) override;
    bool MoveAside(const std::string& name, const std::string& aside) override;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace engine
