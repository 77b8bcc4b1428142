#pragma once
// The sound library's own diagnostics (ALSA prints them on stderr, a dozen
// lines when a machine has no sound card) go to the log as information
// lines instead: the terminal shows the one warning that there is no sound.

namespace platform::sdl {

// Once, before the sound system starts.
void routeAlsaMessagesToLog();

}  // namespace platform::sdl
