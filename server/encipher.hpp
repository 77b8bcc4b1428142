#pragma once
// The game's cipher as the server needs it: a document's text in, the Base64
// text that the game deciphers out.
#include <functional>
#include <string>
#include <string_view>

namespace server {

using Encipher = std::function<std::string(std::string_view plain)>;

}  // namespace server
