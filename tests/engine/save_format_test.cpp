// The save format against what the platform's binary object formatter
// writes: the committed fixtures were made by an independent implementation
// (tools/oracle/make-fixtures), and where it is installed the tests also
// exchange saves with it directly.
#include <gtest/gtest.h>

#include "engine/storage/nrbf_reader.hpp"
#include "engine/storage/nrbf_writer.hpp"
#include "engine/storage/save_codec.hpp"
#include "platform/base64.hpp"
#include "support/entries.hpp"
#include "support/oracle.hpp"

namespace {

using namespace com::velkor::adv;
using test_support::fixture;
using test_support::formatEntries;
using test_support::parseEntries;

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
    return *platform::base64::decode(fixture("saves/" + name + ".b64"));
}

// Freshly built dictionaries: the store writes them byte for byte.
TEST(SaveFormat, WritesWhatTheFormatterWritesForAFreshDictionary) {
    for (const char* name : {"empty", "one", "stage", "grown"}) {
        SCOPED_TRACE(name);
        const auto map = parseEntries(fixture(std::string("saves/") + name + ".txt"));
        EXPECT_EQ(encodeSave(map), trimmed(fixture(std::string("saves/") + name + ".b64")));
    }
}

// Every form the formatter writes reads back with its entries in its order.
TEST(SaveFormat, ReadsEveryFormTheFormatterWrites) {
    for (const char* name : {"empty", "one", "stage", "grown", "cleared", "ordinal", "shared", "distinct-values", "null-value",
                             "reused-slot", "positive-ids"}) {
        SCOPED_TRACE(name);
        auto decoded = decodeSave(fixture(std::string("saves/") + name + ".b64"));
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(formatEntries(decoded.map), fixture(std::string("saves/") + name + ".txt"));
    }
}

TEST(SaveFormat, RefusesEveryCutOfASave) {
    const auto bytes = fixtureBytes("stage");
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto read = nrbf::readDictionary(std::span(bytes).first(n));
        EXPECT_EQ(read.outcome, nrbf::ReadOutcome::malformed) << "cut at " << n;
    }
}

// Well-formed streams that hold something else, or a broken dictionary.
TEST(SaveFormat, RefusesWhatIsNotAStringDictionary) {
    auto patched = [](const char* name, std::string_view from, std::string_view to) {
        auto bytes = fixtureBytes(name);
        std::string s(bytes.begin(), bytes.end());
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    auto endRecord = fixtureBytes("one");
    endRecord.back() = 0x2a;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        nrbf::ReadOutcome outcome;
    };
    // Each patch keeps every length, so only the meaning changes.
    const Case cases[] = {
        {"another key type", patched("stage", "Dictionary`2[[System.String", "Dictionary`2[[System.Strong"),
         nrbf::ReadOutcome::not_a_string_dictionary},
        {"a pair without its key", patched("stage", "\x03key", "\x03kex"), nrbf::ReadOutcome::not_a_string_dictionary},
        // The platform refuses a dictionary holding a key twice: "b" renamed "a".
        {"a key twice", patched("shared", std::string_view("\x06\x08\x00\x00\x00\x01" "b", 7),
                                 std::string_view("\x06\x08\x00\x00\x00\x01" "a", 7)),
         nrbf::ReadOutcome::not_a_string_dictionary},
        {"an unknown record", endRecord, nrbf::ReadOutcome::malformed},
        {"a member of another name", patched("stage", "KeyValuePairs", "KeyValueParts"),
         nrbf::ReadOutcome::not_a_string_dictionary},
    };
    for (const auto& c : cases) {
        auto read = nrbf::readDictionary(c.bytes);
        EXPECT_EQ(read.outcome, c.outcome) << c.what << ": " << read.error;
    }
    EXPECT_EQ(decodeSave("not base64!").outcome, SaveDecode::bad_base64);
}

TEST(SaveFormat, ExchangesSavesWithTheFormatter) {
    if (!test_support::oracleAvailable()) GTEST_SKIP() << "the oracle (mono) is not installed";
    // Sizes around each growth of the dictionary's table.
    for (std::size_t size : {0, 1, 3, 4, 7, 8, 17, 18, 37, 38, 89, 90, 197, 198}) {
        SCOPED_TRACE(size);
        OrderedStringMap map;
        for (std::size_t i = 0; i < size; ++i)
            map.set("鍵_" + std::to_string(size - i), i % 3 ? "true" : std::string(i * 7, 'v'));
        auto theirs = test_support::runOracle({"save"}, formatEntries(map));
        ASSERT_TRUE(theirs);
        EXPECT_EQ(encodeSave(map), *theirs);
        auto back = test_support::runOracle({"load"}, encodeSave(map));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, formatEntries(map));
    }
}

}  // namespace
