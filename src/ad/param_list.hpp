#pragma once
// An adapter's network parameters: a fixed set of keys, each empty until
// the slot's configuration gives it a value. Keys the adapter does not
// know are ignored, so a slot's parameters for another network set nothing.
#include <initializer_list>
#include <map>
#include <string>

namespace com::velkor::ad {

class ParamList {
public:
    ParamList(std::initializer_list<const char*> keys) {
        for (const char* k : keys) entries_[k];
    }

    // Overwrites the key's value if the key is one of the list's.
    void set(const std::string& k, const std::string& v) {
        if (auto it = entries_.find(k); it != entries_.end()) it->second = v;
    }
    const std::string& operator[](const std::string& k) const {
        static const std::string none;
        auto it = entries_.find(k);
        return it == entries_.end() ? none : it->second;
    }
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace com::velkor::ad
