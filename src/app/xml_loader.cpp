#include "app/xml_loader.hpp"

#include <exception>

#include "app/game_env.hpp"
#include "engine/crypto/crypt.hpp"
#include "engine/game_stat.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/runtime.hpp"

namespace com::velkor {

platform::Routine XmlLoader::LoadingXml(std::string url, OnComplete onComplete, OnError onError) {
    platform::log::info(url);
    platform::HttpResponse response = co_await platform::Runtime::current().http().get(url);
    if (!response.done) {
        platform::log::info("cannt load confstring");
        if (onError) onError();
        co_return;
    }
    using platform::log::excerpt;
    platform::log::info(url + excerpt(response.body));
    auto plain = adv::Crypt::Decrypt(response.body);
    if (!plain.ok()) {
        // A body that does not decipher fails like one that does not parse.
        platform::log::info(url + excerpt(response.body) + std::string(adv::describeOutcome(plain.outcome)));
        if (onError) onError();
        co_await platform::nextFrame();
        co_return;
    }
    platform::log::info(url + excerpt(plain.text));
    std::string failure;
    std::string parseError = doc.parse(plain.text);
    if (!parseError.empty()) {
        failure = parseError;
    } else {
        読込済 = true;
        try {
            if (onComplete) onComplete(doc);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) {
        platform::log::info(url + excerpt(plain.text) + failure);
        if (onError) onError();
    }
    co_await platform::nextFrame();
}

namespace {

// The saves, the device id and the slot choice are the game's own state:
// a configuration that names one would wipe progress or the device's
// identity, so it may set every preference but these.
bool ownedByTheGame(std::string_view key) {
    return key.starts_with(adv::GameStat::savePrefix) || key == GameEnv::deviceIdKey ||
           key == adv::GameStat::designatedSlotKey;
}

}  // namespace

void XmlLoader::saveVarsToPlayerPrefsFromXmlLoader(const platform::xml::Document& document) {
    auto& prefs = platform::Runtime::current().prefs();
    for (const auto& conf : document.elementsByTagName("conf")) {
        const std::string name = conf.attribute("name");
        if (ownedByTheGame(name)) {
            platform::log::error("XmlLoader: the configuration may not set the game's own \"" + name + "\"; skipped");
            continue;
        }
        prefs.setString(name, conf.attribute("value"));
    }
    prefs.save();
}

}  // namespace com::velkor
