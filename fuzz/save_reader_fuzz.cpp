// The save reader on any bytes, and on any text as a stored save: it must
// answer (a map or an error), never crash, hang or read out of bounds. A
// map it reads must write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/storage/nrbf_reader.hpp"
#include "engine/storage/save_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace com::velkor::adv;
    auto read = nrbf::readDictionary(std::span(data, size));
    if (read.ok()) {
        auto again = decodeSave(encodeSave(read.map));
        if (!again.ok() || !(again.map == read.map)) std::abort();
    }
    auto decoded = decodeSave(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)decoded;
    return 0;
}
