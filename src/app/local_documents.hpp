#pragma once
// LocalDocuments: the game server's documents served inside the program,
// for runs that need the game but no server (the explorer, and the scripts
// it writes). c.php and h.php answer the configuration and the hint texts
// of the content folder's `server/`, enciphered with the settings' key as
// the server would; the start and clear reports are answered "ok"; every
// other request fails as if no server answered.
#include <filesystem>
#include <memory>

#include "platform/http.hpp"

namespace com::velkor {

std::unique_ptr<platform::HttpTransport> makeLocalDocuments(const std::filesystem::path& contentDir);

}  // namespace com::velkor
