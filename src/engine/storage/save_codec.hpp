#pragma once
// The text form of a saved map: Base64 of the map in the platform's binary
// object format.
#include <string>
#include <string_view>

#include "engine/storage/ordered_string_map.hpp"

namespace com::velkor::adv {

std::string encodeSave(const OrderedStringMap& map);

enum class SaveDecode { ok, bad_base64, bad_content };

struct DecodedSave {
    SaveDecode outcome{SaveDecode::bad_content};
    OrderedStringMap map;
    std::string error;  // why it does not decode, for the log
    bool ok() const { return outcome == SaveDecode::ok; }
};

DecodedSave decodeSave(std::string_view text);

}  // namespace com::velkor::adv
