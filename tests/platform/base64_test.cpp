/*
 * Checks that encoding and decoding undo each other for known vectors and all 256 byte values, and
 * that decoding passes over white space but answers nothing for malformed text.
 */
#include "platform/base64.hpp"

#include <gtest/gtest.h>

namespace {

std::string text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// RFC 4648, section 10, and every byte value.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // The last case reaches the alphabet's end: ff fe 00 splits into 63, 63, 56, 0, hence "//4A".
    // Its length is given because the text holds a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(platform::base64::encode(plain), encoded);
        auto back = platform::base64::decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(text(*back), plain);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(text(*platform::base64::decode(platform::base64::encode(all))), all);
}

TEST(Base64, SkipsWhiteSpaceLikeThePlatformDecoder) {
    EXPECT_EQ(text(*platform::base64::decode("Zm9v\r\nYmFy\n")), "foobar");
    EXPECT_EQ(text(*platform::base64::decode(" Zm 8= ")), "fo");
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // Among these are missing or surplus padding, data after padding, and the URL alphabet's - and
    // _.
    for (const char* bad : {"Zm9", "Zg=", "Z===", "=Zm9", "Zg==Zm9v", "Zm9v-A==", "Zm9v_A==", "Zg=a", "Zm8=Zg==", "\xc3\xa9xyz"})
        EXPECT_FALSE(platform::base64::decode(bad)) << bad;
}

}  // namespace
