#pragma once
// Writes a string-to-string map in the platform's binary object format,
// byte for byte as its formatter writes a freshly built
// Dictionary<string, string> holding the same entries inserted in the same
// order (so the platform loads it back with the same entries in that order).
#include <cstdint>
#include <vector>

#include "engine/storage/ordered_string_map.hpp"

namespace com::velkor::adv::nrbf {

std::vector<std::uint8_t> writeDictionary(const OrderedStringMap& map);

// The dictionary's bucket count after that many insertions into a new one;
// the formatter records it as "HashSize".
std::int32_t hashSizeAfter(std::size_t insertions);

}  // namespace com::velkor::adv::nrbf
