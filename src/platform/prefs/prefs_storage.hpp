#pragma once
// Where the preferences are kept, behind the store: one SQLite database in
// the native build (sqlite_storage.cpp), the browser's storage in the web
// build (backends/web). The store holds every value in memory and writes
// each change through at once.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class PrefsStorage {
public:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~PrefsStorage() = default;
    // Every stored value, read once when the store opens. Never throws:
    // whatever is stored, the storage ends up usable or refusing every
    // write, with an error line saying why.
    virtual Values readAll() = 0;
    // Writes one key's value, or removes the key when `value` is null; a
    // write that returned true is kept. False, with `why`, when refused.
    virtual bool write(const std::string& key, const Value* value, std::string& why) = 0;
    // False when nothing can be written (every write is refused).
    virtual bool usable() const = 0;
};

// The platform's storage for the preferences file; an empty path keeps
// everything in memory only.
std::unique_ptr<PrefsStorage> openPrefsStorage(const std::filesystem::path& file);

}  // namespace platform
