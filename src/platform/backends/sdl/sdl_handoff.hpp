#pragma once
// Opens addresses in the desktop's handler (browser, mail application).
#include <string>

namespace platform::sdl {

// Answers an error message, "" on success.
std::string openUrl(const std::string& address);

}  // namespace platform::sdl
