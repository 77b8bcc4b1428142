#pragma once
// The game's own cipher, with the key and IV of the settings file the game
// reads, so that what the server enciphers the game can always decipher.
#include <filesystem>
#include <optional>
#include <string>

#include "server/encipher.hpp"

namespace server {

// None, with the reason on stderr, when the settings cannot be read or
// hold no usable key and IV. The key itself is never printed.
std::optional<Encipher> gameCipher(const std::filesystem::path& settingsFile, std::string* webRoot);

}  // namespace server
