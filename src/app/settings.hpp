#pragma once
// The build settings: where the game server and the web server are, the
// cipher key and IV the game and its server share, the addresses the
// title and menus open, the HTTP time-out and the volumes. They are read at start from
// one text file (content/settings.ini) of `name = value` lines, and any of
// them can be overridden on the command line. One more says what the
// stand-in ad networks do, for tests and scripts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/outcome.hpp"

namespace com::velkor {

struct Settings {
    std::string serverUrl;          // server_url: the game server's base URL, ending in "/"
    std::string webRoot;            // web_root: the web server's root, ending in "/"
    std::string cipherKey;          // cipher_key: 32 printable ASCII characters (secret)
    std::string cipherIv;           // cipher_iv: 32 printable ASCII characters (secret)
    std::string shopUrl;            // shop_url: the online shop page
    std::string developerPageUrl;   // developer_page_url: the store's developer page
    std::string messagingUrl;       // messaging_url: the messaging account page
    std::string reviewUrl;          // review_url: the review page when the server sets none
    bool debugPanel{false};         // debug_panel: on shows the footer's debug button and its panel
    int httpTimeoutSeconds{30};     // http_timeout_seconds
    int httpMaxAnswerBytes{1 << 20};  // http_max_answer_bytes: a larger answer fails
    int soundVolume{100};           // sound_volume: the sound items' level, 0 (silent) to 100 (as written)
    int musicVolume{100};           // music_volume: the music's level, 0 to 100
    // ads_outcome: what the stand-in ad networks do with every advert
    // (load-fails, completes, closed-early, never-answers)
    platform::ads::Outcome adsOutcome{platform::ads::Outcome::completes};

    // Sets one setting by its file name; false (with an error line naming
    // `where`) for an unknown name or a value of the wrong form.
    bool set(std::string_view name, std::string_view value, std::string_view where);

    // Every setting from a file. None when the file cannot be read; a bad
    // line is logged and skipped.
    static std::optional<Settings> load(const std::filesystem::path& file);
    // "name = value" lines, one per setting; "#" starts a comment line.
    static Settings parse(std::string_view text, std::string_view source);

    // The settings in force (set once at start).
    static const Settings& current();
    // Installs them, with "#WEB_ROOT#" in the pages' addresses made the web
    // root, and hands the cipher its key and IV, the ad networks their
    // outcome and the web views the game's servers' origins.
    static void install(Settings s);
};

}  // namespace com::velkor
