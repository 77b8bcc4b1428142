#pragma once
// Sound on SDL2_mixer: files under content/sounds/ where present (decoded
// on a thread of their own, never in a frame), generated tones otherwise.
// Without an audio device it stays silent.
#include <memory>

#include "platform/audio.hpp"

namespace platform::sdl {

std::unique_ptr<AudioOutput> makeAudioOutput();

}  // namespace platform::sdl
