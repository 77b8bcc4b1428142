#pragma once
// Sound on SDL2_mixer: files under content/sounds/ where present, generated
// tones otherwise. Without an audio device it stays silent.
#include <memory>

#include "platform/audio.hpp"

namespace platform::sdl {

std::unique_ptr<AudioOutput> makeAudioOutput();

}  // namespace platform::sdl
