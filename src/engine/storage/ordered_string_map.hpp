#pragma once
// A string-to-string map that keeps its entries in insertion order: the
// state store's text form and its save both follow that order. Overwriting
// a key keeps its place; removing one closes the gap.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace com::velkor::adv {

class OrderedStringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    OrderedStringMap() = default;
    OrderedStringMap(std::initializer_list<Entry> entries) {
        for (const auto& [k, v] : entries) set(k, v);
    }

    // The value, or null when the key is absent.
    const std::string* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Adds the key at the end, or overwrites its value in place.
    void set(std::string_view key, std::string_view value);
    // False when the key was absent.
    bool erase(std::string_view key);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedStringMap& a, const OrderedStringMap& b) { return a.entries_ == b.entries_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace com::velkor::adv
