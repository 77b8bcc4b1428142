#pragma once
// Maps written as "key TAB value" lines, the form of the save fixtures and
// of the oracle's input and output.
#include <sstream>
#include <string>

#include "engine/storage/ordered_string_map.hpp"

namespace test_support {

inline com::velkor::adv::OrderedStringMap parseEntries(const std::string& text) {
    com::velkor::adv::OrderedStringMap map;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        map.set(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return map;
}

inline std::string formatEntries(const com::velkor::adv::OrderedStringMap& map) {
    std::string out;
    for (const auto& [k, v] : map) out += k + "\t" + v + "\n";
    return out;
}

}  // namespace test_support
