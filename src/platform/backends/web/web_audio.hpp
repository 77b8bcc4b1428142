#pragma once
// Sounds and music through Web Audio, every file decoded ahead by the
// browser. The browser lets a page start sound only after the player's
// first tap: sounds started before it are not heard (a loop starts then),
// as the page's script resumes the audio at that tap. While the
// application is paused (the page hidden) every voice holds.
#include <memory>

#include "platform/audio.hpp"

namespace platform::web {

std::unique_ptr<AudioOutput> makeWebAudioOutput();

}  // namespace platform::web
