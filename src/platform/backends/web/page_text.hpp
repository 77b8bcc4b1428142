#pragma once
// Texts the page's script hands the game: allocated by the script
// (allocateUTF8), copied and freed here.
#include <cstdlib>
#include <string>

namespace platform::web {

// The text, "" for none; frees it.
inline std::string takeText(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

}  // namespace platform::web
