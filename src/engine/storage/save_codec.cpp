/*
 * Saving feeds the dictionary writer's bytes to Base64; loading undoes the two layers in reverse
 * and stops at the first that fails, which the outcome names beside an empty map.
 */
#include "engine/storage/save_codec.hpp"

#include "engine/storage/nrbf_reader.hpp"
#include "engine/storage/nrbf_writer.hpp"
#include "platform/base64.hpp"

namespace com::velkor::adv {

std::string encodeSave(const OrderedStringMap& map) { return platform::base64::encode(nrbf::writeDictionary(map)); }

DecodedSave decodeSave(std::string_view text) {
    auto bytes = platform::base64::decode(text);
    if (!bytes) return {SaveDecode::bad_base64, {}, "it is not Base64"};
    auto read = nrbf::readDictionary(*bytes);
    if (!read.ok()) return {SaveDecode::bad_content, {}, std::move(read.error)};
    return {SaveDecode::ok, std::move(read.map), {}};
}

}  // namespace com::velkor::adv
