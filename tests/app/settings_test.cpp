/*
 * The tests read settings from the shipped file or from short texts, and check the resulting
 * values together with the errors logged for bad lines. Parsing carries on past a bad line and
 * keeps the default for that setting, so one text can hold many mistakes. Installing makes the
 * settings current for the process and passes values on to the cipher and the adverts. Tests that
 * install therefore finish by installing defaults again.
 */
#include "app/settings.hpp"

#include <gtest/gtest.h>

#include "engine/crypto/crypt.hpp"
#include "platform/log.hpp"
#include "support/log_capture.hpp"

namespace {

using test_support::loggedError;
using com::velkor::Settings;

class SettingsTest : public ::testing::Test {
protected:
    // The log belongs to the process, not to a test, so this runs ahead of each one before its
    // loggedError checks.
    void SetUp() override {
        test_support::quietLog();
    }
};

TEST_F(SettingsTest, TheShippedFileHoldsEverySettingAndAUsableKey) {
    auto s = Settings::load(std::filesystem::path(TRELM_CONTENT_DIR) / "settings.ini");
    // An assertion, because the lines below dereference the result, and load gives an empty one
    // for a file it cannot read.
    ASSERT_TRUE(s);
    // An empty text matches any error, so this demands that none was logged. The first log line is
    // fetched only when the check fails.
    EXPECT_FALSE(loggedError("")) << platform::log::lines().front().text;
    for (const std::string* v : {&s->serverUrl, &s->webRoot, &s->shopUrl, &s->developerPageUrl, &s->messagingUrl, &s->reviewUrl})
        EXPECT_FALSE(v->empty());
    EXPECT_TRUE(s->serverUrl.ends_with("/trelm/"));
    EXPECT_FALSE(s->debugPanel) << "players see no debug button";
    EXPECT_EQ(s->cipherKey.size(), 32u);
    EXPECT_EQ(s->cipherIv.size(), 32u);
    Settings::install(*s);
    EXPECT_TRUE(com::velkor::adv::Crypt::keySet());
    EXPECT_EQ(Settings::current().serverUrl, s->serverUrl);
    // The pages the buttons open follow the web root, so they are the local server's.
    auto played = *s;
    // Only the web root changes, yet the four page addresses read after installing follow it: root
    // plus "shop/", "developer/", "messaging/" or "review/". The root must end in a slash for them
    // to join properly.
    played.webRoot = "http://127.0.0.1:4711/";
    Settings::install(played);
    EXPECT_EQ(Settings::current().shopUrl, "http://127.0.0.1:4711/shop/");
    EXPECT_EQ(Settings::current().developerPageUrl, "http://127.0.0.1:4711/developer/");
    EXPECT_EQ(Settings::current().messagingUrl, "http://127.0.0.1:4711/messaging/");
    EXPECT_EQ(Settings::current().reviewUrl, "http://127.0.0.1:4711/review/");
    // Both the current settings and the cipher key outlive this test, so they are replaced before
    // the next one runs.
    Settings::install(Settings{});
    com::velkor::adv::Crypt::useKey("", "");
}

TEST_F(SettingsTest, ReadsNameValueLinesAndReportsBadOnesWithoutTheirValues) {
    auto s = Settings::parse(
        "# comment\n"
        "server_url = http://example.test/trelm/\n"
        "  web_root=http://example.test/  \n"
        "cipher_key = key with = and # inside\n"
        "nonsense line\n"
        "colour = blue\n"
        "http_timeout_seconds = soon\n"
        "\n"
        "server_url = http://again.test/trelm/\n"
        "http_max_answer_bytes = 0\n"
        "debug_panel = yes\n",
        "test.ini");
    EXPECT_EQ(s.serverUrl, "http://again.test/trelm/");
    EXPECT_TRUE(loggedError("test.ini:9: \"server_url\" is set again (first on line 2); this later value holds"));
    // Zero is refused, so the default of 1 << 20, or 1048576 bytes, stays.
    EXPECT_EQ(s.httpMaxAnswerBytes, 1 << 20);
    EXPECT_TRUE(loggedError("test.ini:10: http_max_answer_bytes takes a whole number of bytes above 0"));
    EXPECT_TRUE(loggedError("test.ini:11: debug_panel takes on or off"));
    EXPECT_FALSE(s.debugPanel);
    // Shows that the switch can be turned on, so the false above comes from refusing "yes".
    EXPECT_TRUE(Settings::parse("debug_panel = on\n", "on.ini").debugPanel);
    EXPECT_EQ(s.webRoot, "http://example.test/");
    // The name ends at the first equals sign; later ones, and a # within the value, belong to the
    // value.
    EXPECT_EQ(s.cipherKey, "key with = and # inside");
    EXPECT_EQ(s.httpTimeoutSeconds, 30);
    EXPECT_TRUE(loggedError("test.ini:5: a setting is written as name = value"));
    EXPECT_TRUE(loggedError("test.ini:6: unknown setting \"colour\""));
    EXPECT_TRUE(loggedError("test.ini:7: http_timeout_seconds"));
    // "inside" ends the cipher key given above, so finding it in any log line would mean the key
    // had been written out.
    for (const auto& l : platform::log::lines()) EXPECT_EQ(l.text.find("inside"), std::string::npos) << l.text;
    EXPECT_FALSE(Settings::load("/nonexistent/settings.ini"));
    EXPECT_TRUE(loggedError("cannot read /nonexistent/settings.ini"));
}

}  // namespace

namespace {

TEST_F(SettingsTest, TheAdsOutcomeIsOneOfFourAndInstallingHandsItToTheNetworks) {
    auto s = Settings::parse("ads_outcome = closed-early\n", "a.ini");
    EXPECT_EQ(s.adsOutcome, platform::ads::Outcome::closed_early);
    Settings::install(s);
    EXPECT_EQ(platform::ads::outcome(), platform::ads::Outcome::closed_early);
    // An unknown word leaves the default outcome, completes, and the error lists the four accepted
    // words.
    auto bad = Settings::parse("ads_outcome = sometimes\n", "b.ini");
    EXPECT_EQ(bad.adsOutcome, platform::ads::Outcome::completes);
    EXPECT_TRUE(loggedError("b.ini:1: ads_outcome takes one of load-fails, completes, closed-early, never-answers"));
    Settings::install(Settings{});
    com::velkor::adv::Crypt::useKey("", "");
}

}  // namespace

namespace {

// Both ends of the range count: 0 and 100 are taken, 101 and -5 are refused. A volume that is
// refused or not given stays at 100.
TEST_F(SettingsTest, VolumesAreWholePercentsAndABadOneKeepsFullVolume) {
    struct Case {
        const char* line;
        int sound, music;
        const char* error;  // nullptr: none
    };
    const Case cases[] = {
        {"sound_volume = 40\nmusic_volume = 0\n", 40, 0, nullptr},
        {"music_volume = 100\n", 100, 100, nullptr},
        {"sound_volume = 101\n", 100, 100, "v.ini:1: sound_volume takes a whole number from 0 to 100"},
        {"music_volume = -5\n", 100, 100, "v.ini:1: music_volume takes a whole number from 0 to 100"},
        {"music_volume = loud\n", 100, 100, "v.ini:1: music_volume takes a whole number from 0 to 100"},
        {"sound_volume = 50.5\n", 100, 100, "v.ini:1: sound_volume takes a whole number from 0 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // SetUp runs once for the test, not once per row, so the log is dealt with again here for
        // each case.
        test_support::quietLog();
        auto s = Settings::parse(c.line, "v.ini");
        EXPECT_EQ(s.soundVolume, c.sound);
        EXPECT_EQ(s.musicVolume, c.music);
        // A row without an error must log none at all, not merely none about volumes.
        if (c.error) EXPECT_TRUE(loggedError(c.error));
        else EXPECT_FALSE(loggedError(""));
    }
}

}  // namespace
