#include "engine/storage/nrbf_writer.hpp"

#include <array>
#include <string_view>
#include <unordered_map>

#include "engine/storage/nrbf_records.hpp"

namespace com::velkor::adv::nrbf {
namespace {

class Out {
public:
    explicit Out(std::vector<std::uint8_t>& b) : b_(b) {}
    void byte(std::uint8_t v) { b_.push_back(v); }
    void record(Record r) { byte(static_cast<std::uint8_t>(r)); }
    void int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // Length-prefixed UTF-8: the byte count in 7-bit groups, low first.
    void string(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        byte(static_cast<std::uint8_t>(n));
        b_.insert(b_.end(), s.begin(), s.end());
    }
    void objectString(std::int32_t id, std::string_view s) {
        record(Record::object_string);
        int32(id);
        string(s);
    }

private:
    std::vector<std::uint8_t>& b_;
};

// The formatter numbers objects in the order it meets them: the dictionary,
// its comparer, the pair array, then each pair (a value type, so its id is
// negated) followed by its key and value strings. A string it has met
// before is written as a reference to its first copy, and still uses up
// its number.
constexpr std::int32_t dictionaryId = 1, comparerId = 2, arrayId = 3, firstPairId = 4;

// The platform's table of bucket counts; past its end a count is the next
// prime not congruent to 1 modulo 101.
constexpr std::array<std::int32_t, 72> primes{
    3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919, 1103,
    1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591, 17519, 21023, 25229,
    30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437, 187751, 225307, 270371, 324449,
    389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249,
    3471899, 4166287, 4999559, 5999471, 7199369};

bool isPrime(std::int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

std::int32_t primeAtLeast(std::int64_t min) {
    for (std::int32_t p : primes)
        if (p >= min) return p;
    for (std::int64_t i = min | 1; i < 0x7fffffff; i += 2)
        if (isPrime(i) && (i - 1) % 101 != 0) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(min);
}

}  // namespace

std::int32_t hashSizeAfter(std::size_t insertions) {
    if (insertions == 0) return 0;
    std::int64_t size = primeAtLeast(0);
    // The table grows when an insertion finds it full, to a prime at least
    // twice the old size.
    while (static_cast<std::int64_t>(insertions) > size) size = primeAtLeast(2 * size);
    return static_cast<std::int32_t>(size);
}

std::vector<std::uint8_t> writeDictionary(const OrderedStringMap& map) {
    std::vector<std::uint8_t> bytes;
    std::size_t payload = 0;
    for (const auto& [k, v] : map) payload += k.size() + v.size() + 24;
    bytes.reserve(1500 + payload);
    Out out(bytes);
    const auto count = static_cast<std::int32_t>(map.size());
    // A new dictionary has no buckets until its first insertion, and the
    // formatter leaves the pair array out while it has none.
    const bool hasPairs = count > 0;

    out.record(Record::header);
    out.int32(dictionaryId);  // root
    out.int32(-1);            // header id
    out.int32(1);             // major version
    out.int32(0);             // minor version

    out.record(Record::system_class_with_members_and_types);
    out.int32(dictionaryId);
    out.string(dictionaryClass);
    out.int32(hasPairs ? 4 : 3);
    out.string("Version");
    out.string("Comparer");
    out.string("HashSize");
    if (hasPairs) out.string("KeyValuePairs");
    out.byte(static_cast<std::uint8_t>(BinaryType::primitive));
    out.byte(static_cast<std::uint8_t>(BinaryType::system_class));
    out.byte(static_cast<std::uint8_t>(BinaryType::primitive));
    if (hasPairs) out.byte(static_cast<std::uint8_t>(BinaryType::system_class));
    out.byte(static_cast<std::uint8_t>(Primitive::int32));
    out.string(comparerClass);
    out.byte(static_cast<std::uint8_t>(Primitive::int32));
    if (hasPairs) out.string(pairArrayClass);

    out.int32(count);  // Version: one change per insertion
    out.record(Record::member_reference);
    out.int32(comparerId);
    out.int32(hashSizeAfter(map.size()));
    if (hasPairs) {
        out.record(Record::member_reference);
        out.int32(arrayId);
    }

    out.record(Record::system_class_with_members_and_types);
    out.int32(comparerId);
    out.string(comparerClass);
    out.int32(0);

    if (hasPairs) {
        out.record(Record::binary_array);
        out.int32(arrayId);
        out.byte(0);  // single-dimensional
        out.int32(1);  // rank
        out.int32(count);
        out.byte(static_cast<std::uint8_t>(BinaryType::system_class));
        out.string(pairClass);

        std::int32_t id = firstPairId;
        bool first = true;
        // Equal values are one string, as the game's "true" and "false" are.
        std::unordered_map<std::string_view, std::int32_t> valueIds;
        for (const auto& [key, value] : map) {
            if (first) {
                out.record(Record::system_class_with_members_and_types);
                out.int32(-id);
                out.string(pairClass);
                out.int32(2);
                out.string("key");
                out.string("value");
                out.byte(static_cast<std::uint8_t>(BinaryType::string));
                out.byte(static_cast<std::uint8_t>(BinaryType::string));
                first = false;
            } else {
                out.record(Record::class_with_id);
                out.int32(-id);
                out.int32(-firstPairId);  // the first pair's record holds the layout
            }
            out.objectString(id + 1, key);
            if (auto [known, isNew] = valueIds.try_emplace(value, id + 2); isNew) {
                out.objectString(id + 2, value);
            } else {
                out.record(Record::member_reference);
                out.int32(known->second);
            }
            id += 3;
        }
    }
    out.record(Record::message_end);
    return bytes;
}

}  // namespace com::velkor::adv::nrbf
