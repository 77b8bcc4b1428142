#pragma once
// Sounds and music through Web Audio. The browser lets a page start sound
// only after the player's first tap: sounds started before it are not
// heard (a loop starts then), as the page's script resumes the audio at
// that tap; hiding the page silences it until it is shown again.
#include <memory>

#include "platform/audio.hpp"

namespace platform::web {

std::unique_ptr<AudioOutput> makeWebAudioOutput();

}  // namespace platform::web
