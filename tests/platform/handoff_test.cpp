// Handing addresses to the system, and escaping mail link text.
#include <gtest/gtest.h>

#include "platform/handoff.hpp"
#include "support/world.hpp"

using testing_support::World;

namespace {

TEST(Handoff, WebAndMailAddressesAreHandedOverOthersRefused) {
    World w;
    platform::SystemHandoff h;
    std::vector<std::string> opened;
    // The opener answers with an error text: an empty string means the address was opened,
    // anything else is the reason the log line quotes. Here an address containing "broken" gets
    // "no handler", which turns `open` false although the address was handed over.
    h.setOpener([&](const std::string& a) {
        opened.push_back(a);
        return a.find("broken") != std::string::npos ? std::string("no handler") : std::string();
    });
    struct Case {
        std::string address;
        bool handed;
    };
    const std::vector<Case> cases{
        {"https://example.org/review?id=1", true},
        {"HTTP://example.org/", true},
        {"mailto:bugs@example.org?subject=a+b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan", false},
        {"https://", false},
        {"", false},
        {"https://broken.example.org/", false},  // handed, but the system could not open it
    };
    for (auto& c : cases) EXPECT_EQ(h.open(c.address), c.handed) << c.address;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/review?id=1", "HTTP://example.org/",
                                                "mailto:bugs@example.org?subject=a+b", "https://broken.example.org/"}));
    EXPECT_EQ(h.opened(), opened);  // the record holds what was handed over
    EXPECT_TRUE(World::logged("not handed to the system (only web and mail addresses are): file:///etc/passwd"));
    EXPECT_TRUE(World::logged("the system could not open https://broken.example.org/: no handler"));
}

TEST(Handoff, WithoutAnOpenerAddressesAreRecordedOnly) {
    World w;
    auto& h = w.rt().handoff();
    // With no opener set there is nobody to report a failure, so a web address counts as handed
    // over.
    EXPECT_TRUE(h.open("https://example.org/"));
    EXPECT_EQ(h.opened(), (std::vector<std::string>{"https://example.org/"}));
    EXPECT_TRUE(World::logged("handed to the system (not opened in this run): https://example.org/"));
}

TEST(Handoff, FormDataEscaping) {
    struct Case {
        std::string_view text, escaped;
    };
    // Text is escaped byte by byte as UTF-8, so バ (E3 83 90) becomes %E3%83%90. A space becomes
    // "+", and "*-._" stay as they are while "~" does not.
    for (auto c : {Case{"バグ報告[クロフェル:android:100]",
                        "%E3%83%90%E3%82%B0%E5%A0%B1%E5%91%8A%5B%E3%82%AF%E3%83%AD%E3%83%95%E3%82%A7%E3%83%AB%3Aandroid%3A100%5D"},
                   Case{"a b&c=d", "a+b%26c%3Dd"}, Case{"Az09*-._~", "Az09*-._%7E"}, Case{"", ""}})
        EXPECT_EQ(platform::escapeFormData(c.text), c.escaped) << c.text;
}

}  // namespace
