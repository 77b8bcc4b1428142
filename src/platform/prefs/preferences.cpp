/*
 * Holds the settings in memory and writes each change through to a storage. The constructor loads
 * the stored values once, the getters then read memory alone, and a change updates memory first
 * and then goes through write. A key whose write was refused stays in unsaved_ with the reason
 * until a later write of it succeeds, and save retries those keys.
 */
#include "platform/prefs/preferences.hpp"

#include "platform/log.hpp"

namespace platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)), storage_(openPrefsStorage(file_)) {
    values_ = storage_->readAll();
}

Preferences::~Preferences() = default;

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    // A value of the other type counts as absent: a stored int 5 gives def here, while text gives
    // "5".
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

int Preferences::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::optional<std::string> Preferences::refusal(std::string_view key) const {
    auto it = unsaved_.find(key);
    return it == unsaved_.end() ? std::nullopt : std::optional(it->second);
}

std::vector<std::string> Preferences::keysStartingWith(std::string_view prefix) const {
    // Keys sharing a prefix are adjacent in the map's order, so the scan starts at the first
    // candidate and stops at the first mismatch.
    std::vector<std::string> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

std::optional<std::string> Preferences::text(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return std::get<std::string>(it->second);
}

PrefsWrite Preferences::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    return write(std::string(key));
}

PrefsWrite Preferences::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    return write(std::string(key));
}

PrefsWrite Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A key missing from values_ may still have a refused deletion pending, so only one absent
    // from both counts as done.
    if (it == values_.end() && !unsaved_.contains(key)) return PrefsWrite::stored;
    if (it != values_.end()) values_.erase(it);
    return write(std::string(key));
}

PrefsWrite Preferences::write(std::string key) {
    std::string why;
    auto it = values_.find(key);
    // A key no longer in values_ is passed as null, which is how a deletion reaches the storage.
    if (storage_->write(key, it == values_.end() ? nullptr : &it->second, why)) {
        unsaved_.erase(key);
        return PrefsWrite::stored;
    }
    log::error("preferences: cannot write \"" + key + "\": " + why);
    unsaved_.insert_or_assign(std::move(key), why);
    return PrefsWrite::refused;
}

PrefsWrite Preferences::save() {
    // A copy, because write erases from and inserts into unsaved_ during the loop.
    auto pending = unsaved_;
    PrefsWrite result = PrefsWrite::stored;
    for (const auto& [key, why] : pending)
        if (write(key) == PrefsWrite::refused) result = PrefsWrite::refused;
    return result;
}

}  // namespace platform
