#pragma once
// The preferences store: strings and integers by key, kept in one SQLite
// database in the data folder (in the browser, in its storage: see
// prefs_storage.hpp). Every write is one committed transaction with
// synchronous writes, so a write that answers `stored` survives a crash or
// a power cut, and a write the disk cannot take (full, read-only) answers
// `refused` at once. Either way the value is kept in memory and read back
// from there; `save()` retries what was refused.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_storage.hpp"

namespace platform {

enum class PrefsWrite { stored, refused };

class Preferences {
public:
    // An empty path keeps everything in memory: nothing outlives the process.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool hasKey(std::string_view key) const;
    // The stored value when it is of that kind, otherwise the default.
    std::string getString(std::string_view key, std::string_view def = "") const;
    int getInt(std::string_view key, int def = 0) const;
    // Every key beginning with `prefix`, in order.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;
    // The value as text, of either kind; none when absent.
    std::optional<std::string> text(std::string_view key) const;

    PrefsWrite setString(std::string_view key, std::string_view value);
    PrefsWrite setInt(std::string_view key, int value);
    // Removing an absent key stores nothing and answers `stored`.
    PrefsWrite deleteKey(std::string_view key);
    // Writes whatever an earlier write could not; `stored` when nothing is left.
    PrefsWrite save();
    // Why the last write of the key was refused; none when it was stored.
    std::optional<std::string> refusal(std::string_view key) const;

    const std::filesystem::path& file() const { return file_; }
    // False when no database could be opened: every write is refused.
    bool hasDatabase() const { return storage_->usable(); }

private:
    using Value = PrefsStorage::Value;

    PrefsWrite write(std::string key);

    std::filesystem::path file_;
    std::unique_ptr<PrefsStorage> storage_;
    PrefsStorage::Values values_;
    std::map<std::string, std::string, std::less<>> unsaved_;  // keys whose last write was refused, and why
};

}  // namespace platform
