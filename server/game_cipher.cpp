/*
 * Loads and installs the settings, then hands back a stateless wrapper over the static Crypt that
 * turns a failed encryption into an Unservable exception.
 */
#include "server/game_cipher.hpp"

#include "app/settings.hpp"
#include "engine/crypto/crypt.hpp"
#include "server/served_file.hpp"

namespace server {

std::optional<Encipher> gameCipher(const std::filesystem::path& settingsFile, std::string* webRoot) {
    auto settings = com::velkor::Settings::load(settingsFile);
    if (!settings) return std::nullopt;
    // Copied before the settings are moved away below; it stays filled even when the key check
    // then fails.
    if (webRoot) *webRoot = settings->webRoot;
    com::velkor::Settings::install(std::move(*settings));
    if (!com::velkor::adv::Crypt::keySet()) return std::nullopt;
    return Encipher([](std::string_view plain) {
        auto r = com::velkor::adv::Crypt::Encrypt(plain);
        if (!r.ok()) throw Unservable(std::string(com::velkor::adv::describeOutcome(r.outcome)));
        return std::move(r.text);
    });
}

}  // namespace server
