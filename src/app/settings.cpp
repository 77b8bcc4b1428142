/*
 * Reads the settings text into a Settings value and puts one such value in force for the whole
 * program. load() reads a file and passes its text to parse(), which splits it into names and
 * values and gives each pair to set(), where the value is checked and stored. Nothing takes effect
 * until install() moves the finished value into the single live object and passes parts of it on
 * to the cipher, the web views and the ad networks.
 */
#include "app/settings.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include "app/util.hpp"
#include "engine/crypto/crypt.hpp"
#include "platform/log.hpp"
#include "platform/text_util.hpp"
#include "platform/web_view.hpp"

namespace com::velkor {
namespace {

// Built on first use with the struct's defaults, so current() has something to return even before
// install().
Settings& live() {
    static Settings s;
    return s;
}

}  // namespace

// A refused value leaves its field as it was, so the default or an earlier good value stays in
// force.
bool Settings::set(std::string_view name, std::string_view value, std::string_view where) {
    // Text settings share one path: the name picks the field, and any value is accepted, even an
    // empty one. Null means the name is none of these, and the checks below go on.
    std::string* text = name == "server_url"           ? &serverUrl
                        : name == "web_root"           ? &webRoot
                        : name == "cipher_key"         ? &cipherKey
                        : name == "cipher_iv"          ? &cipherIv
                        : name == "shop_url"           ? &shopUrl
                        : name == "developer_page_url" ? &developerPageUrl
                        : name == "messaging_url"      ? &messagingUrl
                        : name == "review_url"         ? &reviewUrl
                                                       : nullptr;
    if (text) {
        *text = value;
        return true;
    }
    if (name == "debug_panel") {
        if (value != "on" && value != "off") {
            platform::log::error(std::string(where) + ": debug_panel takes on or off");
            return false;
        }
        debugPanel = value == "on";
        return true;
    }
    if (name == "http_timeout_seconds") {
        // The empty result is tested before it is read; 0 and negative numbers are refused along
        // with text that is no number.
        auto v = platform::parseInt(value);
        if (!v || *v <= 0) {
            platform::log::error(std::string(where) + ": http_timeout_seconds takes a whole number of seconds above 0");
            return false;
        }
        httpTimeoutSeconds = *v;
        return true;
    }
    if (name == "http_max_answer_bytes") {
        auto v = platform::parseInt(value);
        if (!v || *v <= 0) {
            platform::log::error(std::string(where) + ": http_max_answer_bytes takes a whole number of bytes above 0");
            return false;
        }
        httpMaxAnswerBytes = *v;
        return true;
    }
    // Here 0 is a valid value, unlike in the two limits above, since it means silence.
    if (name == "sound_volume" || name == "music_volume") {
        auto v = platform::parseInt(value);
        if (!v || *v < 0 || *v > 100) {
            platform::log::error(std::string(where) + ": " + std::string(name) + " takes a whole number from 0 to 100");
            return false;
        }
        (name == "sound_volume" ? soundVolume : musicVolume) = *v;
        return true;
    }
    if (name == "ads_outcome") {
        auto o = platform::ads::outcomeNamed(value);
        if (!o) {
            platform::log::error(std::string(where) + ": ads_outcome takes one of " + std::string(platform::ads::outcomeNames()));
            return false;
        }
        adsOutcome = *o;
        return true;
    }
    platform::log::error(std::string(where) + ": unknown setting \"" + platform::log::excerpt(name) + "\"");
    return false;
}

Settings Settings::parse(std::string_view text, std::string_view source) {
    Settings s;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    // std::less<> lets find() take the string_view directly, without building a string for each
    // lookup.
    std::map<std::string, int, std::less<>> firstLine;  // of every name set so far
    while (std::getline(in, line)) {
        ++number;
        const std::string where = std::string(source) + ":" + std::to_string(number);
        std::string_view l = platform::trim(line);
        // "#" starts a comment only as the first character after blanks; later in a line it
        // belongs to the value, which "#WEB_ROOT#" in an address relies on.
        if (l.empty() || l.front() == '#') continue;
        // Only the first "=" splits the line, so "review_url = page?id=5" gives the value
        // "page?id=5".
        const auto eq = l.find('=');
        if (eq == std::string_view::npos) {
            platform::log::error(where + ": a setting is written as name = value");
            continue;
        }
        const std::string_view name = platform::trim(l.substr(0, eq));
        // A repeat is reported but still goes to set(). The map keeps the first line's number, so
        // a third occurrence also points back to the first.
        if (auto seen = firstLine.find(name); seen != firstLine.end())
            platform::log::error(where + ": \"" + platform::log::excerpt(name) + "\" is set again (first on line " +
                                 std::to_string(seen->second) + "); this later value holds");
        else
            firstLine.emplace(name, number);
        // The result can be dropped because set() has already logged the reason, and reading goes
        // on with the next line.
        s.set(name, platform::trim(l.substr(eq + 1)), where);
    }
    return s;
}

// Only a file that cannot be opened gives nullopt; an empty one gives the defaults.
std::optional<Settings> Settings::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::log::error("settings: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

// A reference to the live object, not a copy: after another install() its holder sees the new
// values.
const Settings& Settings::current() { return live(); }

void Settings::install(Settings s) {
    // The pages' addresses follow the web root, as the game server's documents do.
    for (std::string* page : {&s.shopUrl, &s.developerPageUrl, &s.messagingUrl, &s.reviewUrl})
        *page = Util::replaceUrl(*page, {{"WEB_ROOT", s.webRoot}});
    // The addresses are filled in before this move because they need s.webRoot; after it s is
    // spent, so the calls below read from live().
    live() = std::move(s);
    adv::Crypt::useKey(live().cipherKey, live().cipherIv);
    // The web views trust the game's own servers only.
    platform::WebView::setGameOrigins({live().webRoot, live().serverUrl});
    platform::ads::setOutcome(live().adsOutcome);
}

}  // namespace com::velkor
