/*
 * Passes the address to SDL and returns its error text on failure.
 */
#include "platform/backends/sdl/sdl_handoff.hpp"

#include <SDL.h>

namespace platform::sdl {

std::string openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return {};
    return SDL_GetError();
}

}  // namespace platform::sdl
