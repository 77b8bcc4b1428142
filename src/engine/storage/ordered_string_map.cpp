/*
 * Each entry sits in a vector in insertion order, and a hash index maps its key to its position
 * there, so every change has to keep the two in step.
 */
#include "engine/storage/ordered_string_map.hpp"

namespace com::velkor::adv {

const std::string* OrderedStringMap::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void OrderedStringMap::set(std::string_view key, std::string_view value) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].second = value;
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::string(value));
}

bool OrderedStringMap::erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the removed one move down a place: erasing position 1 of three turns index 2
    // into 1.
    for (auto& [k, i] : index_)
        if (i > at) --i;
    return true;
}

void OrderedStringMap::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace com::velkor::adv
