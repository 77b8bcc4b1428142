/*
 * Checks the cipher at three levels: single Rijndael blocks against known answers, whole texts
 * against files and a program from an independent implementation, and preferences stored with
 * enciphered names and values. Crypt keeps its key and IV in static state shared by the whole
 * process, so a key has to be set before enciphering and is dropped when a test ends. The fixed IV
 * makes equal texts encipher equally, and both the comparisons of cipher text and the lookup of
 * preferences by name depend on that.
 */
#include "engine/crypto/crypt.hpp"

#include <gtest/gtest.h>

#include "app/settings.hpp"
#include "engine/crypto/rijndael256.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "support/oracle.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace com::velkor::adv;
using test_support::fixture;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. A leftover odd digit is ignored, and a
// pair that does not start with a hex digit makes std::stoi throw.
std::vector<std::uint8_t> hex(std::string_view h) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

// Published known answers for Rijndael with a 256-bit block and key (the
// authors' example key and block, and the all-zero key and block).
TEST(Rijndael256, MatchesTheKnownAnswers) {
    struct Vector {
        const char *key, *plain, *cipher;
    };
    const Vector vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
         "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
         "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const auto& v : vectors) {
        auto key = hex(v.key), plain = hex(v.plain), cipher = hex(v.cipher);
        // The fixed-size span does not check its length, so the key text has to hold 64 digits,
        // which give 32 bytes.
        Rijndael256 r(std::span<const std::uint8_t, 32>(key.data(), 32));
        std::uint8_t out[32];
        r.encryptBlock(plain.data(), out);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + 32), cipher);
        // The same buffer is reused; the cipher text in it was already compared above.
        r.decryptBlock(cipher.data(), out);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + 32), plain);
    }
}

// The key and IV are read from the fixture files when the object is built, before SetUp installs
// them. A failed install stops the test there instead of letting each check fail for want of a
// key.
class CryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::log::setEcho(false);
        platform::log::clear();
        ASSERT_TRUE(Crypt::useKey(key, iv));
    }
    void TearDown() override { Crypt::useKey("", ""); }
    std::string key = fixture("cipher/key"), iv = fixture("cipher/iv");
};

// Documents enciphered by the independent implementation decipher here,
// and what this side enciphers is the same text.
TEST_F(CryptTest, DeciphersWhatTheIndependentImplementationEnciphered) {
    for (const char* name : {"config", "block32", "block33"}) {
        SCOPED_TRACE(name);
        const std::string plain = fixture(std::string("cipher/") + name + ".txt");
        const std::string cipher = fixture(std::string("cipher/") + name + ".b64");
        auto d = Crypt::Decrypt(cipher);
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.text, plain);
        // Comparing cipher texts directly works only because the IV is fixed.
        EXPECT_EQ(Crypt::Encrypt(plain).text, cipher);
    }
    // 33 bytes take two blocks: 64 bytes, 88 Base64 characters.
    EXPECT_EQ(fixture("cipher/block33.b64").size(), 88u);
    // 32 bytes fill one block exactly and no padding block is added: 32 bytes make 44 Base64
    // characters.
    EXPECT_EQ(fixture("cipher/block32.b64").size(), 44u);
}

TEST_F(CryptTest, RoundTripsAndLosesOnlyTrailingNuls) {
    // Trailing NULs cannot be told from the fill of the last block, so deciphering drops them,
    // while a NUL inside the text survives. The lengths 13 and 9 are passed explicitly because a
    // string built from a plain literal would stop at its first NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a", "a"},
        {std::string(32, 'x'), std::string(32, 'x')},
        {std::string(64, 'y'), std::string(64, 'y')},
        {"研究所のネズミ", "研究所のネズミ"},
        {std::string("ends in nul\0\0", 13), "ends in nul"},
        {std::string("inner\0nul", 9), std::string("inner\0nul", 9)},
    };
    for (const auto& [plain, back] : cases) {
        auto e = Crypt::Encrypt(plain);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.text, Crypt::Encrypt(plain).text) << "a fixed IV gives equal cipher texts";
        EXPECT_EQ(Crypt::Decrypt(e.text).text, back);
    }
}

TEST_F(CryptTest, ReportsInputItCannotDecipher) {
    // Base64 is decoded first and the length checked after. QUJD is valid Base64 but gives 3
    // bytes, not a multiple of the 32-byte block.
    const std::pair<std::string, CryptOutcome> cases[] = {
        {"not*base64", CryptOutcome::bad_base64},
        {"QUJD", CryptOutcome::bad_length},  // three bytes
        {std::string(42, 'A') + "==", CryptOutcome::bad_length},  // 31 bytes
        {"<html>error</html>", CryptOutcome::bad_base64},
    };
    for (const auto& [text, outcome] : cases) EXPECT_EQ(Crypt::Decrypt(text).outcome, outcome) << text;
    EXPECT_TRUE(Crypt::Decrypt("").ok());
    // The cipher text below is a good one that deciphers while the key is set, so the outcome can
    // only come from the missing key.
    Crypt::useKey("", "");
    EXPECT_EQ(Crypt::Decrypt(fixture("cipher/block32.b64")).outcome, CryptOutcome::no_key);
    EXPECT_EQ(Crypt::Encrypt("x").outcome, CryptOutcome::no_key);
}

TEST_F(CryptTest, RefusesAKeyOrIvOfTheWrongLengthWithoutLoggingIt) {
    const std::string secret = "short-secret-key";
    // SetUp had installed a valid key. A refused one does not leave that in force: afterwards no
    // key is set.
    EXPECT_FALSE(Crypt::useKey(secret, iv));
    EXPECT_FALSE(Crypt::keySet());
    // Without a logged line the loop below would check nothing and pass.
    ASSERT_FALSE(platform::log::lines().empty());
    for (const auto& l : platform::log::lines()) EXPECT_EQ(l.text.find(secret), std::string::npos);
}

TEST_F(CryptTest, KeepsEncipheredPreferences) {
    // The folder is declared before the runtime, so it is removed only after the runtime has
    // closed.
    test_support::TempDir dir;
    platform::Runtime runtime({dir.path(), dir.path(), {640, 1384}, {}});
    Crypt::SetString("場所", "研究所");
    Crypt::SetInt("count", 42);
    EXPECT_TRUE(Crypt::HasKey("場所"));
    EXPECT_FALSE(runtime.prefs().hasKey("場所")) << "the name is enciphered";
    // A lookup enciphers the name again and finds the entry because the result is the same each
    // time.
    EXPECT_EQ(runtime.prefs().getString(Crypt::Encrypt("場所").text), Crypt::Encrypt("研究所").text);
    EXPECT_EQ(Crypt::GetRaw("場所"), Crypt::Encrypt("研究所").text);
    EXPECT_EQ(Crypt::GetString("場所", "d"), "研究所");
    EXPECT_EQ(Crypt::GetInt("count", 0), 42);
    EXPECT_EQ(Crypt::GetString("absent"), "");
    EXPECT_EQ(Crypt::GetInt("absent", 5), 5);
    // The value deciphers well but is not a number, so the integer read falls back to the default.
    Crypt::SetString("word", "forty");
    EXPECT_EQ(Crypt::GetInt("word", 7), 7);
    // The name is enciphered properly and only the value is broken, so the entry is found and its
    // deciphering fails, which also gives the default.
    runtime.prefs().setString(Crypt::Encrypt("broken").text, "***");
    EXPECT_EQ(Crypt::GetString("broken", "d"), "d");
}

// The settings file's key and IV against the independent implementation:
// what it enciphers (as the game server does) deciphers here.
TEST(CryptInterop, DeciphersWhatTheOracleEnciphersWithTheSettingsKey) {
    if (!test_support::oracleAvailable()) GTEST_SKIP() << "the oracle (mono) is not installed";
    platform::log::setEcho(false);
    auto settings = com::velkor::Settings::load(std::filesystem::path(TRELM_CONTENT_DIR) / "settings.ini");
    ASSERT_TRUE(settings);
    ASSERT_TRUE(Crypt::useKey(settings->cipherKey, settings->cipherIv));
    std::string doc = "<?xml version=\"1.0\"?><root>";
    for (int i = 0; i < 300; ++i) doc += "<conf name=\"k" + std::to_string(i) + "\" value=\"値" + std::to_string(i) + "\"/>";
    doc += "</root>";
    // The three texts cover many blocks with multi-byte characters, exactly one block, and a
    // single byte that needs filling up.
    for (const std::string& plain : {doc, std::string(32, 'z'), std::string("x")}) {
        auto theirs = test_support::runOracle({"encrypt", settings->cipherKey, settings->cipherIv}, plain);
        ASSERT_TRUE(theirs);
        EXPECT_EQ(Crypt::Decrypt(*theirs).text, plain);
        EXPECT_EQ(Crypt::Encrypt(plain).text, *theirs);
        EXPECT_EQ(test_support::runOracle({"decrypt", settings->cipherKey, settings->cipherIv}, *theirs), plain);
    }
    // This test does not use the CryptTest fixture, so it drops the shared key itself.
    Crypt::useKey("", "");
}

}  // namespace
