#pragma once
// The preferences store: strings and integers by key, kept in one SQLite
// database in the data folder. Every write is one committed transaction
// with synchronous writes, so a write that answers `stored` survives a
// crash or a power cut, and a write the disk cannot take (full, read-only)
// answers `refused` at once. Either way the value is kept in memory and
// read back from there; `save()` retries what was refused.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
    bool hasDatabase() const { return db_ != nullptr; }

private:
    using Value = std::variant<std::string, int>;

    // Never throws: whatever the file holds, the store ends up usable or
    // in memory only, with an error line saying why.
    void open();
    void openOrMoveAside();
    void readRow(sqlite3_stmt* row);
    bool tryOpen(std::string& why, bool& damaged);
    // The stored values of a database that cannot be opened for writing (a
    // read-only data folder); false when it cannot be read either.
    bool readOnly(std::string& why);
    void moveAside(const std::string& why);
    void closeDatabase();
    bool persist(const std::string& key, std::string& why);
    PrefsWrite write(std::string key);

    std::filesystem::path file_;
    sqlite3* db_{nullptr};
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> unsaved_;  // keys whose last write was refused, and why
};

}  // namespace platform
