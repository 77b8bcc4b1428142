#pragma once
// Short generated tones for sounds that have no file: one distinct motif
// per name, so every sound the game names is heard and told apart.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Interleaved 16-bit stereo samples at `rate` per second.
std::vector<std::int16_t> toneFor(std::string_view name, int rate);

}  // namespace platform::sdl
