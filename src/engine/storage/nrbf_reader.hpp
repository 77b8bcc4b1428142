#pragma once
// Reads a Dictionary<string, string> that the platform's binary object
// formatter wrote (MS-NRBF), in the dictionary's own order. It takes the
// forms that formatter and its relatives write: no pair array (an empty
// dictionary) or an empty one, any comparer, positive or negative object
// ids, strings written once and referenced again, records in any order the
// format allows. A null value reads as the empty text.
#include <cstdint>
#include <span>
#include <string>

#include "engine/storage/ordered_string_map.hpp"

namespace com::velkor::adv::nrbf {

enum class ReadOutcome { ok, malformed, not_a_string_dictionary };

struct ReadResult {
    ReadOutcome outcome{ReadOutcome::malformed};
    OrderedStringMap map;
    std::string error;  // what was wrong, for the log
    bool ok() const { return outcome == ReadOutcome::ok; }
};

ReadResult readDictionary(std::span<const std::uint8_t> bytes);

}  // namespace com::velkor::adv::nrbf
